// The dialog that names the notes without an NF-e file: the grid it fills and its hint panel.
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "frame/U_NFe_Msg.h"
#include "platform/ui/Dialogs.h"

namespace nfemsg_test {

using namespace platform::ui;
using namespace velmo;

// Builds n numbered notes: index 0 has 1000 in its first field and "Nota: 1" in its second. The
// grid's first column shows the second field.
TMnota notas(int n) {
    TMnota m(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        m[size_t(i)] = {QString::number(1000 + i), QStringLiteral("Nota: %1").arg(i + 1), QStringLiteral("Série: 1"),
                        QStringLiteral("Destinatário: Cliente %1").arg(i + 1)};
    return m;
}

TEST(NFeMsg, PreencherGridFillsExactlyTheRowsAskedFor) {
    F_NFe_Msg = Form::Create<TF_NFe_Msg>(nullptr);
    QTableWidget* g = F_NFe_Msg->StringGrid1;
    F_NFe_Msg->preencher_grid(notas(200), 200);
    ASSERT_EQ(g->rowCount(), 200);
    EXPECT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Nota: 1"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("Série: 1"));
    EXPECT_EQ(g->item(199, 2)->text(), QStringLiteral("Destinatário: Cliente 200"));
    EXPECT_EQ(g->columnWidth(0), 100);
    EXPECT_EQ(g->columnWidth(1), 60);
    EXPECT_EQ(g->columnWidth(2), 326);
    EXPECT_FALSE(g->horizontalHeader()->isVisible() && g->horizontalHeader()->isVisibleTo(F_NFe_Msg));
    // Fewer rows than the table holds, then none.
    F_NFe_Msg->preencher_grid(notas(200), 3);
    // All 200 notes are passed again, but the count argument decides: the table shrinks to 3 rows,
    // then to 0.
    EXPECT_EQ(g->rowCount(), 3);
    F_NFe_Msg->preencher_grid(notas(200), 0);
    EXPECT_EQ(g->rowCount(), 0);
    F_NFe_Msg->Free();
    // Free also clears the global pointer, so the next test has to create the dialog anew.
    EXPECT_FALSE(F_NFe_Msg.Assigned());
}

TEST(NFeMsg, TheHintOpensAndClosesAndTheDialogShowsWithoutIt) {
    DialogScript script;
    script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    ScopedDialogScript on(script);
    F_NFe_Msg = Form::Create<TF_NFe_Msg>(nullptr);
    F_NFe_Msg->preencher_grid(notas(2), 2);
    // One look at the dialog. The values are copied while it is open and compared after ShowModal
    // has returned.
    struct Seen { int height; bool hint; QString caption; };
    std::vector<Seen> seen;
    QWidget* focused = nullptr;
    // The callback must be registered before ShowModal, because it runs while the dialog is open.
    // It looks three times: hint closed, opened, closed again, so the height goes 233, 370, 233.
    script.ExpectModal("F_NFe_Msg", [&](Form& f) {
        auto& d = static_cast<TF_NFe_Msg&>(f);
        focused = d.ActiveControl();
        auto look = [&] { seen.push_back({d.height(), d.Panel_Dica->isVisibleTo(&d), d.BitBtn_Dica->text()}); };
        look();
        d.BitBtn_Dica->Press();
        look();
        d.BitBtn_Dica->Press();
        look();
        d.BitBtn_Ok->Press();
    });
    F_NFe_Msg->ShowModal();
    EXPECT_EQ(focused, F_NFe_Msg->BitBtn_Dica);
    // An ASSERT, since the checks below index the three entries.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].height, 233);
    EXPECT_FALSE(seen[0].hint);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Dica >>"));
    EXPECT_EQ(seen[1].height, 370);
    EXPECT_TRUE(seen[1].hint);
    EXPECT_EQ(seen[1].caption, QStringLiteral("Dica <<"));
    EXPECT_EQ(seen[2].height, 233);
    EXPECT_FALSE(seen[2].hint);
    EXPECT_EQ(seen[2].caption, QStringLiteral("Dica >>"));
    EXPECT_FALSE(F_NFe_Msg->isVisible());
    EXPECT_TRUE(script.Done());
    F_NFe_Msg->Free();
}

}  // namespace nfemsg_test
