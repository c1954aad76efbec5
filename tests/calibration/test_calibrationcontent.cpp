#include "calibration/calibrationcontent.h"

#include <QTest>

class CalibrationContentTest : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(CalibrationContentTest)
#include "test_calibrationcontent.moc"
