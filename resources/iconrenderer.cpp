// Renders the scalable icon to the PNG sizes that desktops look up in the hicolor theme.
// Usage: tavorine_icon_renderer <icon.svg> <output folder>; writes <size>x<size>.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: tavorine_icon_renderer <icon.svg> <output folder>\n";
        return 2;
    }
    const QDir output(arguments[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(arguments[1]);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString path = output.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (image.isNull() || !image.save(path)) {
            err << "cannot render " << path << ": " << reader.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}
