#include "app/StatusPanels.h"
#include "controls/Twips.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tq {
namespace {

// Long texts of each panel, in fonts of several sizes and bars of several widths: a bar wide
// enough shows every text whole (the clock's time included); a narrow one keeps the design
// widths, 2439, 2440, 2440 and 2800 twips, and never overlaps panels.
TEST(StatusPanels, PanelsHoldTheirWholeTextsAndKeepTheirDesignWidths) {
    StatusPanels bar;
    const QString texts[] = {QStringLiteral("C: 251.97 GB (232.16 GB Free)"),
                             QStringLiteral("Total Of: 123456 File(s)"),
                             QStringLiteral("3 Selected  1.234722E+07 Bytes"),
                             QStringLiteral("Wednesday, 15 December 2026  11:45:30 PM")};
    for (int i = 0; i < 4; ++i)
        bar.setPanelText(i + 1, texts[i]);
    bar.show();
    const double designTwips[] = {2439, 2440, 2440, 2800};
    for (const int points : {8, 10, 14, 20}) {
        SCOPED_TRACE(points);
        QFont font = bar.font();
        font.setPointSize(points);
        bar.setFont(font);
        for (const int width : {3000, 400}) {
            SCOPED_TRACE(width);
            bar.resize(width, bar.sizeHint().height());
            int right = 0;
            for (int i = 0; i < 4; ++i) {
                const QLabel* label = bar.panel(i + 1);
                const QRect place = label->geometry();
                EXPECT_GE(place.width(), controls::twipsToPixels(designTwips[i], &bar)) << i;
                EXPECT_GT(place.left(), right) << i;
                right = place.right();
                if (width == 3000) {
                    EXPECT_GE(label->contentsRect().width() - label->indent(),
                              QFontMetrics(label->font()).horizontalAdvance(texts[i]))
                        << i;
                }
            }
        }
    }
}

// Each panel wants what its label's own size hint holds, in every font and direction: texts
// with spaces at their ends, a tab, right-to-left letters, digits and none at all.
TEST(StatusPanels, PanelsWantWhatTheirLabelsHold) {
    StatusPanels bar;
    bar.show();
    const double designTwips[] = {2439, 2440, 2440, 2800};
    const QString texts[] = {QStringLiteral("Free Bytes: "),
                             QStringLiteral("  1 Selected\t12 Bytes"),
                             QStringLiteral("\u0627\u0644\u062a\u0627\u0631\u064a\u062e 12:05"),
                             QStringLiteral("Wednesday, 15 December 2026  11:45:30 PM"), QString()};
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        bar.setLayoutDirection(direction);
        for (const int points : {7, 11, 19}) {
            QFont font = bar.font();
            font.setPointSize(points);
            bar.setFont(font);
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString() + " " + std::to_string(points));
                for (int i = 1; i <= 4; ++i)
                    bar.setPanelText(i, text + QString(i, u'W'));
                bar.resize(3000, bar.sizeHint().height());
                EXPECT_EQ(bar.sizeHint().height(), bar.panel(1)->sizeHint().height() + 4);
                for (int i = 1; i <= 4; ++i) {
                    const QLabel* label = bar.panel(i);
                    const int design = controls::twipsToPixels(designTwips[i - 1], &bar);
                    EXPECT_EQ(label->width(), std::max(design, label->sizeHint().width())) << i;
                }
            }
        }
    }
}

// Too little room for every text: each panel keeps its design width and the room left is
// shared in proportion to what each wants beyond it.
TEST(StatusPanels, NarrowBarsShrinkPanelsInProportion) {
    const StatusPanels::Widths design{100, 100, 100, 100};
    const struct {
        StatusPanels::Widths wanted;
        int available;
        StatusPanels::Widths widths;
    } cases[] = {
        {{150, 80, 100, 300}, 1000, {150, 100, 100, 300}}, // all fit
        {{150, 80, 100, 300}, 525, {125, 100, 100, 200}},
        {{150, 100, 100, 300}, 300, {100, 100, 100, 100}}, // below the designs
        {{100, 100, 100, 100}, 200, {100, 100, 100, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusPanels::panelWidths(c.wanted, design, c.available), c.widths)
            << c.available;
}

} // namespace
} // namespace tq
