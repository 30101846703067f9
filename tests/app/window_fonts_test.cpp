#include "windowfixture.h"

#include <QFontInfo>
#include <QFontMetrics>

// The window in whatever fonts the system at hand offers: the tests run this suite under several
// font sets and scales (tests/app/CMakeLists.txt, scripts/build-windows.sh).

namespace {

using WindowFonts = WindowFixture;

std::vector<const TLabel*> labels(const QWidget& form) {
    std::vector<const TLabel*> found;
    for (const QObject* child : form.children())
        if (const auto* label = qobject_cast<const TLabel*>(child))
            found.push_back(label);
    return found;
}

TEST_F(WindowFonts, EveryCaptionIsWholeInAFaceOfTheMetricsTheWindowIsLaidOutFor) {
    const std::vector<const TLabel*> all = labels(form());
    ASSERT_EQ(all.size(), 8u);
    for (const TLabel* label : all) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QString family = QFontInfo(label->font()).family();
        EXPECT_TRUE(family == u"Arial" || family == u"Liberation Sans") << family.toStdString();
        const QFontMetrics metrics(label->font());
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect text =
            metrics.boundingRect(QRect(0, 0, label->width(), 1000), flags, label->text());
        EXPECT_LE(text.width(), label->width());
        EXPECT_LE(text.height(), label->height());
    }
}

// Labels that are shown at different times share no place with the others either: Label7 and
// Label8 stand beside each other in the vector view, Label4 and Label5 in the matrix view.
TEST_F(WindowFonts, NoTwoControlsOverlap) {
    QWidgetList controls;
    for (QObject* child : form().children())
        if (child->isWidgetType() && !child->objectName().isEmpty())
            controls << static_cast<QWidget*>(child);
    ASSERT_EQ(controls.size(), 16);
    for (qsizetype a = 0; a < controls.size(); ++a)
        for (qsizetype b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                << controls[a]->objectName().toStdString() << " "
                << controls[b]->objectName().toStdString();
}

} // namespace
