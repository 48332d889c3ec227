// The invoiced-notes screen shown from the billing screen on a billed load of the demo data:
// the visible rows with their states and colours, the totals and the legend.
#include <gtest/gtest.h>

#include <QColor>

#include "billing/FaturamentoTeste.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Controls.h"

using invoicing::F_Nota_Faturada;

namespace {

// Two more notes on the billed load, outside the totals: one cancelled, one denied.
const char kNotasExtras[] =
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, especie, serie, situacao, valor_total, origem)"
    " SELECT 9801, 9801, n.codigo_empresa, n.sequencial_pedido, n.sequencial_romaneio, n.codigo_cliente, 'NF', '1',"
    " 'C', 500, 'A' FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = 9 ORDER BY n.nota_saida LIMIT 1;"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, especie, serie, situacao, valor_total, origem)"
    " SELECT 9802, 9802, n.codigo_empresa, n.sequencial_pedido, n.sequencial_romaneio, n.codigo_cliente, 'NF', '1',"
    " 'R', 700, 'A' FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = 9 ORDER BY n.nota_saida LIMIT 1;"
    // A stand-alone note of the load is not listed.
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio,"
    " especie, serie, situacao, valor_total, origem) VALUES (9803, 9803, 1, 9, 'NF', '1', 'G', 900, 'M');";

}  // namespace

class NotaFaturadaTela : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida,"
                   " cancelar_pedido) VALUES (9801, upper(session_user), 'Faturista', 1, 1);");
        executaSql(kNotasExtras);
        invoicing::RegistraNotaFaturada();
        velmo::executa_faturamento(0);
        ASSERT_TRUE(billing::F_Faturamento.Assigned());
        auto& fat = *billing::F_Faturamento;
        fat.cbFaturados->SetChecked(true);
        fat.B_Localiza->Press();
        ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
        ASSERT_TRUE(F_Nota_Faturada.Assigned());
    }
};

TEST_F(NotaFaturadaTela, ShowsTheLoadsNotesWithTheirStatesTotalsAndLegend) {
    auto& f = *F_Nota_Faturada;
    f.Show();
    EXPECT_EQ(f.Caption(), QStringLiteral("Notas Faturadas  -  Romaneio: %1").arg(demo::RomaneioFaturado));

    // What the database says the load has, stand-alone notes aside.
    const int geradas = std::stoi(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9"
                                           " AND situacao = 'G' AND origem <> 'M'"));
    const std::string total = valorSql(
        "SELECT to_char(sum(valor_total), 'FM999G999G990D00') FROM velmo_mat.nota_saida"
        " WHERE sequencial_romaneio = 9 AND situacao = 'G' AND origem <> 'M'");
    ASSERT_GT(geradas, 0);

    auto& g = *f.DBGrid1;
    ASSERT_EQ(g.ViewRowCount(), geradas + 2);
    QStringList notas, estados;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        notas << g.ViewText(r, "NOTA_SAIDA");
        estados << g.ViewText(r, "DESCRICAO_SITUACAO");
    }
    EXPECT_FALSE(notas.contains("9803"));
    EXPECT_EQ(notas.mid(geradas), QStringList({"9801", "9802"}));  // ordered by number
    EXPECT_EQ(estados.mid(geradas), QStringList({"Cancelada", "Denegada"}));
    EXPECT_EQ(estados.count("Gerada"), geradas);

    EXPECT_EQ(f.Label3->Caption(), QString::number(geradas + 2));
    // The server writes the group and decimal marks of its locale; the screen those of Brazil.
    QString esperado = QString::fromStdString(total);
    esperado.replace(',', '#').replace('.', ',').replace('#', '.');
    EXPECT_EQ(f.Label4->Caption(), esperado);
    EXPECT_NE(f.DBText1->Caption(), QStringLiteral("0,00"));

    const struct {
        const char* estado;
        QColor cor;
    } legenda[] = {{"Gerada", QColor(0x008000)}, {"Impressa", QColor(Qt::black)},
                   {"Cancelada", QColor(0x808080)}, {"Denegada", QColor(0x1D9DA5)}};
    for (const auto& l : legenda) {
        SCOPED_TRACE(l.estado);
        auto* r = f.findChild<platform::ui::Label*>(QStringLiteral("Legenda_%1").arg(l.estado));
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->Caption(), QString::fromLatin1(l.estado));
        EXPECT_EQ(invoicing::CorSituacao(l.estado, false), l.cor);
        EXPECT_TRUE(r->styleSheet().contains(l.cor.name()));
    }
    // Selected rows are drawn in white whatever their state.
    EXPECT_EQ(invoicing::CorSituacao("Cancelada", true), QColor(Qt::white));
}
