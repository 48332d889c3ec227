// What the billing screen shows on a 1280×720 window: every tab laid out without overlaps or cut
// texts (a picture of it in the build folder), the expedition tabs following the company chosen,
// and the screens it opens centred on the display.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTabBar>
#include <QTableView>

#include "fixtures/Aba.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Detalhe.h"
#include "FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Parametros.h"
#include "frame/U_VELMO.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

constexpr int EmpresaExpedicaoSimplificada = 3;

// The page the clerk sees is the one whose tab is selected.
void expectPaginaComAba(TF_Faturamento& f, TabSheet* pagina) {
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), pagina);
    EXPECT_EQ(f.pgcPrincipal->currentIndex(), pagina->PageIndex());
    EXPECT_TRUE(f.pgcPrincipal->isTabVisible(pagina->PageIndex()));
}

}  // namespace

class TelaFaturamento : public billingtest::BibliotecaFaturamento {
protected:
    TF_Faturamento& abre() {
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        return *F_Faturamento;
    }
};

TEST_F(TelaFaturamento, EveryTabFitsA1280By720WindowWithWholeDates) {
    auto& f = abre();
    // Yesterday's loads in every state: billed ones carry their billing date.
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    ASSERT_TRUE(f.ComboPeriodo->Choose(TF_Faturamento::Ontem));
    ASSERT_GT(f.cxGrid1DBTableView1->ViewRowCount(), 0);
    for (TabSheet* aba : {f.tbsMDFe, f.tbsConsulta, f.tbsFaturamento}) {
        SCOPED_TRACE(aba->objectName().toStdString());
        ASSERT_TRUE(testes::clicaAba(aba));
        EXPECT_TRUE(layout::OkAt(f));
    }
    // The billing date column shows the day of every billed load, never a time.
    auto& g = *f.cxGrid1DBTableView1;
    QString faturado;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        const QString dia = g.ViewText(r, "DATA_FATURAMENTO");
        if (dia.isEmpty()) continue;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$")).match(dia).hasMatch()) << dia.toStdString();
        faturado = dia;
    }
    ASSERT_FALSE(faturado.isEmpty());
    const int coluna = g.ColumnIndex("DATA_FATURAMENTO");
    EXPECT_GE(g.View()->columnWidth(coluna), g.View()->fontMetrics().horizontalAdvance(faturado));

    const QImage foto(layout::SavePicture(f, QStringLiteral("faturamento-1280x720.png")));
    EXPECT_EQ(foto.size(), QSize(1280, 720));
}

TEST_F(TelaFaturamento, TheFilterRowFitsWithTheCustomPeriodAndUnderBillingDateControl) {
    db().exec(parametros::vendas("ativar_controle_dt_faturamento", 1, demo::Empresa));
    auto& f = abre();
    ASSERT_TRUE(f.pnl_DataFaturamento->isVisibleTo(&f));
    ASSERT_TRUE(f.ComboPeriodo->Choose(TF_Faturamento::PeriodoPersonalizado));
    ASSERT_TRUE(f.pnData->isVisibleTo(&f));
    EXPECT_TRUE(layout::OkAt(f));
    layout::SavePicture(f, QStringLiteral("faturamento-controle-data-1280x720.png"));
}

TEST_F(TelaFaturamento, TheExpeditionTabsFollowTheCompanyChosen) {
    auto& f = abre();
    EXPECT_FALSE(f.tbsExpedicao->TabVisible());
    expectPaginaComAba(f, f.tbsFaturamento);

    ASSERT_TRUE(f.EscolheEmpresa(EmpresaExpedicaoSimplificada));
    EXPECT_TRUE(f.tbsExpedicao->TabVisible());
    EXPECT_TRUE(f.tbsRomaneio->TabVisible());
    expectPaginaComAba(f, f.tbsExpedicao);
    EXPECT_TRUE(layout::OkAt(f));

    ASSERT_TRUE(testes::clicaAba(f.tbsRomaneio));
    EXPECT_TRUE(layout::OkAt(f));
    layout::SavePicture(f, QStringLiteral("romaneio-1280x720.png"));

    ASSERT_TRUE(f.EscolheEmpresa(demo::Empresa));
    EXPECT_FALSE(f.tbsExpedicao->TabVisible());
    EXPECT_FALSE(f.tbsRomaneio->TabVisible());
    expectPaginaComAba(f, f.tbsFaturamento);
}

TEST_F(TelaFaturamento, TheLoadDetailOpensCentredOnTheDisplay) {
    auto& f = abre();
    ASSERT_TRUE(f.ComboPeriodo->Choose(TF_Faturamento::Ontem));
    auto& g = *f.cxGrid1DBTableView1;
    ASSERT_GT(g.ViewRowCount(), 0);
    g.SetChecked(0, "SELECAO_EDOC", true);
    QRect onde;
    script.ExpectModal("F_Faturamento_Detalhe", [&](Form& d) {
        onde = d.frameGeometry();
        d.SetModalResult(mrCancel);
    });
    f.b_Pedidos->Press();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_FALSE(onde.isEmpty());
    // Centred; a screen wider than the display keeps to its left edge.
    EXPECT_LE(std::abs(onde.center().y() - tela.center().y()), 2);
    if (onde.width() <= tela.width()) EXPECT_LE(std::abs(onde.center().x() - tela.center().x()), 2);
    else EXPECT_EQ(onde.left(), tela.left());
}
