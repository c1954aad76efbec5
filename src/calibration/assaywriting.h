#pragma once

#include "calibration/assay.h"
#include "metrology/simulation.h"

#include <QString>

// The sentences and figures the window and the report write about the line and the unknown, in
// French with the decimal comma, whatever the program's separator.

// A figure written to the place of the second significant digit of its uncertainty ("0,2410"
// beside 0,0050), or with four significant digits when u is zero.
QString FigureBeside(double value, double u);

// The line and its figures: "A = 0,0087 + 0,2410·C" then "u(a) = 0,0029 ; u(b) = 0,0050 ;
// s = 0,0055 ; n = 15 ; r = 0,99720 ; R² = 0,99442", or through the origin "A = 2163·C" then
// "u(k) = 36 ; s = 0,0087 ; n = 6 ; R²₀ = 0,99861 (non centré)". symbol: the reading's.
QString FitText(const LineFit &fit, const QString &symbol);

// "C = (0,26 ± 0,02) mg·L⁻¹" (u with one or two digits); without an uncertainty
// "C ≈ 0,260 mg·L⁻¹ (sans incertitude)"; "—" when no concentration is sound.
QString ConcentrationText(const std::optional<double> &concentration,
                          const std::optional<double> &uncertainty, const QString &unit,
                          int uncertaintyDigits);

// "incertitude relative : u(C)/C = 6,9 %", or "—".
QString RelativeUncertaintyText(const std::optional<double> &concentration,
                                const std::optional<double> &uncertainty);

// "moyenne 0,2601 ; écart-type 0,0178 ; intervalle à 95 % [0,2247 ; 0,2949] (100 000 tirages,
// graine 2019)".
QString ResamplingText(const SimulationSummary &summary, const QString &unit);
