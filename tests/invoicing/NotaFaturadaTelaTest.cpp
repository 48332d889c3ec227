// The invoiced-notes screen shown from the billing screen on a billed load of the demo data:
// the visible rows with their states and colours, the totals and the legend.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Parametros.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"

using invoicing::F_Nota_Faturada;

namespace {

// Besides the demo's cancelled and denied notes of the billed load (numbers 3901 and 3902, below the billed ones).
const char kNotasExtras[] =
    // A stand-alone note of the load is not listed.
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio,"
    " especie, serie, situacao, valor_total, origem) VALUES (9803, 9803, 1, 9, 'NF', '1', 'G', 900, 'M');";

}  // namespace

// The screen created with the billing screen, which stands on the billed load.
template <class Base>
class NaCargaFaturada : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida,"
                         " cancelar_pedido) VALUES (9801, upper(session_user), 'Faturista', 1, 1);");
        this->executaSql(kNotasExtras);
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
using NotaFaturadaTela = NaCargaFaturada<billingtest::BibliotecaFaturamento>;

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
    ASSERT_EQ(g.ViewRowCount(), geradas + 2);  // and the cancelled and the denied
    QStringList notas, estados;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        notas << g.ViewText(r, "NOTA_SAIDA");
        estados << g.ViewText(r, "DESCRICAO_SITUACAO");
    }
    EXPECT_FALSE(notas.contains("9803"));
    EXPECT_EQ(notas.mid(0, 2), QStringList({"3901", "3902"}));  // ordered by number
    EXPECT_EQ(estados.mid(0, 2), QStringList({"Cancelada", "Denegada"}));
    EXPECT_EQ(estados.count("Gerada"), geradas);

    // The rows' letters in their state's colour (the focused row has colours of its own).
    auto* m = g.View()->model();
    const struct {
        int linha;
        QColor letra;
    } cores[] = {{1, QColor(0x1D9DA5)}, {2, QColor(0x008000)}};
    for (const auto& c : cores) {
        SCOPED_TRACE(c.linha);
        ASSERT_NE(c.linha, g.FocusedViewRow());
        const QModelIndex nota = m->index(c.linha, g.ColumnIndex("NOTA_SAIDA"));
        EXPECT_EQ(nota.data(Qt::ForegroundRole).value<QColor>().name(), c.letra.name());
    }
    EXPECT_EQ(m->index(2, g.ColumnIndex("SELO_FISCAL_DIGITO")).data(Qt::BackgroundRole).value<QColor>().name(),
              QColor(0xFFFFE0).name());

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

// Hand-made notes on the shown list: what a new row starts with, the number it is saved with,
// the refusals before a post and the audit after it (which commits, so on a clone of its own).
class NotaManual : public NaCargaFaturada<billingtest::BibliotecaClonada> {
protected:
    void SetUp() override {
        NaCargaFaturada::SetUp();
        executaSql("UPDATE velmo_ven.parametros SET serie = 'FRG', utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1;");
        db().exec(parametros::sistema("ativa_log_auditoria", 0));
        F_Nota_Faturada->Show();
    }
    platform::db::Query& lista() { return *F_Nota_Faturada->Q_Nota_Fiscal; }
    // The save of the detail screen: post and apply in one transaction.
    void grava() {
        lista().Post();
        lista().ApplyUpdates();
        lista().CommitUpdates();
    }
};

TEST_F(NotaManual, ANewNoteIsOnlyAddedFromTheAddButtonAndStartsWithTheLoadsValues) {
    EXPECT_THROW(lista().Append(), rtl::EAbort);
    EXPECT_FALSE(lista().Editing());

    const QString pedido = lista().FieldByName("SEQUENCIAL_PEDIDO").AsString();
    F_Nota_Faturada->novo_registro = 1;
    lista().Append();
    const struct {
        const char* campo;
        QString valor;
    } campos[] = {{"NOTA_SAIDA", "1"},  // a series of the FRIG companies without notes
                  {"SEQUENCIAL_ROMANEIO", QString::number(demo::RomaneioFaturado)},
                  {"CODIGO_EMPRESA", "1"}, {"ESPECIE", "NF"}, {"SERIE", "FRG"}, {"TIPO_FRETE", "C"},
                  {"SITUACAO", "G"}, {"BOLETO", "Não"}, {"DUPLICATA", "Não"}, {"ESPECIE_VOLUMES", "CARNE BOVINA"},
                  {"SEQUENCIAL_PEDIDO", pedido}};
    for (const auto& c : campos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(lista().FieldByName(c.campo).AsString(), c.valor);
    }
    EXPECT_FALSE(lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
    EXPECT_EQ(lista().FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    lista().Cancel();
}

TEST_F(NotaManual, TheShownNumberIsTakenAgainAtSaveWhenAnotherNoteTookIt) {
    F_Nota_Faturada->novo_registro = 1;
    lista().Append();
    ASSERT_EQ(lista().FieldByName("NOTA_SAIDA").AsString(), "1");
    const QString chave = lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString();
    lista().FieldByName("CODIGO_CLIENTE").SetValue(valorSql(
        "SELECT codigo_cliente FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9 LIMIT 1").c_str());
    // Another station saves number 1 of the series (of the other company) meanwhile.
    executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie,"
               " situacao) VALUES (9811, 1, 2, 'NF', 'FRG', 'G');");
    grava();
    EXPECT_EQ(valorSql("SELECT nota_saida || '|' || situacao || '|' || especie_volumes FROM velmo_mat.nota_saida"
                       " WHERE sequencial_nota_saida = " + chave.toStdString()),
              "2|G|CARNE BOVINA");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada' AND action = 'update'"
                       " AND observacao LIKE '(Gravação) -  Nota Saída: " + chave.toStdString() + " - Valor Total: %'"),
              "1");
}

TEST_F(NotaManual, APostIsRefusedWithItsMessageAndTheRowStaysInEdit) {
    executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie,"
               " situacao, selo_fiscal_numero) VALUES (9812, 9812, 1, 'NF', '1', 'I', '12345678');");
    const std::string outroPedido = std::to_string(demo::PedidoApto);
    const struct {
        const char* caso;
        const char* campo;
        QString valor;
        const char* mensagem;
    } casos[] = {
        {"selo ja impresso", "SELO_FISCAL_NUMERO", "12345678",
         "Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "},
        {"pedido de outro romaneio", "SEQUENCIAL_PEDIDO", QString::fromStdString(outroPedido),
         "O Pedido digitado não consta no Romaneio a ser Faturado !"},
    };
    const QString chave = lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString();
    const std::string antes = valorSql("SELECT row(n.*)::text FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " +
                                       chave.toStdString());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        lista().Edit();
        lista().FieldByName(c.campo).SetValue(c.valor);
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(platform::ui::mrOk));
        EXPECT_THROW(lista().Post(), rtl::EAbort);
        EXPECT_TRUE(lista().Editing());
        lista().Cancel();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(valorSql("SELECT row(n.*)::text FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " +
                       chave.toStdString()), antes);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada'"), "0");
}

TEST_F(NotaManual, ANoteWithoutNumberIsNotKept) {
    F_Nota_Faturada->novo_registro = 1;
    lista().Append();
    const QString chave = lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString();
    const int linhas = lista().RecordCount();
    lista().FieldByName("NOTA_SAIDA").SetValue(QVariant());
    grava();
    EXPECT_EQ(lista().RecordCount(), linhas - 1);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + chave.toStdString()), "0");
}

TEST_F(NotaManual, WithoutTheDetailScreenTheButtonsSaySoAndWriteNothing) {
    for (auto* b : {F_Nota_Faturada->b_Adiciona, F_Nota_Faturada->b_modifica}) {
        SCOPED_TRACE(b->objectName().toStdString());
        script.Expect("MessageDlg", QStringLiteral("Tela não disponível nesta versão."), int(platform::ui::mrOk));
        b->Click();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada'"), "0");
}
