/*
 * Counts the controls of a set of windows by kind, carries the counts as text, and builds plain Qt
 * dialogs from them. TakeCensus makes the counts, CensusText and CensusFromText turn them into
 * text and back, and BuildPlainProgram creates that many controls and shows the first dialog. The
 * kind names that KindOf returns are also the keys BuildPlainProgram tests, so a kind added to one
 * needs adding to the other.
 */
#include "plainprogram.h"

#include "app/windowsfonts.h"

#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The faces and sizes the windows use.
QList<QFont> DesignFaces()
{
    QList<QFont> faces;
    for (const char *family : {"MS Sans Serif", "Small Fonts", "Nashville Medium", "Symbol"})
        for (int pixels : {8, 11, 13, 16, 19, 24, 40, 96})
            for (bool bold : {false, true}) {
                QFont font(QString::fromLatin1(family));
                font.setPixelSize(pixels);
                font.setBold(bold);
                faces << font;
            }
    // Four families, eight sizes and two weights give 64 fonts.
    return faces;
}

// The parts a control builds for itself.
bool IsPartOfControl(const QWidget *widget)
{
    // The walk stops at the enclosing window, so a label in a group box counts, while the line
    // edit inside a spin box does not.
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (up->inherits("QAbstractSpinBox") || up->inherits("QComboBox")
            || up->inherits("QAbstractScrollArea") || up->inherits("QTabBar"))
            return true;
    // A page control's tab bar and page stack are left out here, as the walk above does not look
    // for QTabWidget.
    return widget->inherits("QTabBar") || widget->inherits("QStackedWidget");
}

QString KindOf(const QWidget *widget)
{
    // Tested before the class, so a group box used as a tab page counts as a page.
    if (qobject_cast<const QStackedWidget *>(widget->parentWidget()))
        return QStringLiteral("page");
    const QList<QPair<const char *, const char *>> kinds = {
        {"QTabWidget", "pages"},      {"QPlainTextEdit", "memo"}, {"QComboBox", "combo"},
        {"QAbstractSpinBox", "spin"}, {"QRadioButton", "radio"},  {"QGroupBox", "group"},
        {"QPushButton", "button"},    {"QLineEdit", "edit"},      {"QLabel", "label"},
        {"SymbolLabel", "label"},
    };
    for (const auto &[className, kind] : kinds)
        if (widget->inherits(className))
            return QString::fromLatin1(kind);
    // Whatever matches no class above, such as a bare QWidget or a check box, counts as a frame.
    return QStringLiteral("frame");
}

} // namespace

ControlCensus TakeCensus(const QList<QWidget *> &windows)
{
    ControlCensus census;
    for (const QWidget *window : windows)
        for (const QWidget *widget : window->findChildren<QWidget *>())
            if (!widget->isWindow() && !IsPartOfControl(widget))
                ++census[KindOf(widget)];
    return census;
}

QString CensusText(const ControlCensus &census)
{
    QStringList parts;
    for (auto it = census.begin(); it != census.end(); ++it)
        parts << it.key() + u'=' + QString::number(it.value());
    return parts.join(u',');
}

ControlCensus CensusFromText(const QString &text)
{
    // A part without an equals sign, or with an unreadable number, gives a count of 0.
    ControlCensus census;
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts))
        census[part.section(u'=', 0, 0)] = part.section(u'=', 1).toInt();
    return census;
}

// windows must be at least 1: it is used as a divisor, and the first dialog is shown at the end.
void BuildPlainProgram(int windows, const ControlCensus &census, bool designFaces)
{
    QList<QFont> faces;
    if (designFaces) {
        MapWindowsFonts();
        faces = DesignFaces();
    }
    QList<QDialog *> dialogs;
    for (int i = 0; i < windows; ++i)
        dialogs << new QDialog;
    // The page controls first, one to a dialog in turn, so that their pages have somewhere to go.
    QList<QTabWidget *> pageControls;
    for (int i = 0; i < census.value(QStringLiteral("pages")); ++i)
        pageControls << new QTabWidget(dialogs[i % windows]);
    // The controls of each kind in turn, spread over the dialogs, each at a place of its own.
    int placed = 0;
    // The map runs in key order, so "page" comes before "pages"; the tabs find their page controls
    // only because those were created above.
    for (auto it = census.begin(); it != census.end(); ++it) {
        const QString &kind = it.key();
        for (int n = 0; n < it.value(); ++n, ++placed) {
            QWidget *parent = dialogs[placed % windows];
            const QString text = QStringLiteral("%1 %2").arg(kind).arg(n);
            QWidget *widget = nullptr;
            if (kind == u"pages") {
                widget = pageControls[n];
            } else if (kind == u"page") {
                if (pageControls.isEmpty())
                    continue;
                auto *page = new QWidget;
                // addTab gives the page its parent. The continue skips the font and the geometry,
                // since the page control lays out its own pages.
                pageControls[n % pageControls.size()]->addTab(page, text);
                continue;
            } else if (kind == u"label") {
                widget = new QLabel(text, parent);
            } else if (kind == u"edit") {
                widget = new QLineEdit(QStringLiteral("0"), parent);
            } else if (kind == u"button") {
                widget = new QPushButton(text, parent);
            } else if (kind == u"group") {
                widget = new QGroupBox(text, parent);
            } else if (kind == u"memo") {
                widget = new QPlainTextEdit(parent);
            } else if (kind == u"spin") {
                widget = new QSpinBox(parent);
            } else if (kind == u"combo") {
                auto *combo = new QComboBox(parent);
                combo->setEditable(true); // as the program's drop-down lists of units are
                combo->addItems({text, QStringLiteral("bar"), QStringLiteral("hPa")});
                widget = combo;
            } else if (kind == u"radio") {
                widget = new QRadioButton(text, parent);
            } else {
                widget = new QFrame(parent);
            }
            if (!faces.isEmpty())
                widget->setFont(faces[placed % faces.size()]);
            // With 3 windows, a placed count of 22 gives dialog 1 and slot 7, which is column 1 of
            // row 1: x = 128, y = 38.
            const int slot = placed / windows;
            widget->setGeometry(8 + slot % 6 * 120, 8 + slot / 6 * 30, 110, 25);
        }
    }
    dialogs.front()->showMaximized();
}
