#pragma once

// The time of one resampling of a calibration line of 10 standards read once each, with the
// stock's error, at 10⁵ draws: the median of a few runs, in ms.
double TimeCalibrationResampling();
