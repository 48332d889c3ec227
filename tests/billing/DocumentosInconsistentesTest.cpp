// The NF-e counters of the billing screen open the list of their notes; "Exibir Notas" puts those
// notes' load lists on the billing screen.
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "billing/U_DocumentosInconsistentes.h"
#include "billing/U_Faturamento.h"
#include "FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/TestDb.h"
#include "fixtures/Parametros.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_VELMO.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_DocumentosInconsistentes;
using billing::TF_Faturamento;

// The demo data and a set of notes on a billing date of their own, inside a transaction that
// every test rolls back.
class DocumentosInconsistentes : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        if (HasFatalFailure()) return;
        hoje = hojeNoServidor();
        // A day of its own, with no demo note.
        dia = hoje.addDays(30);
        db().exec(parametros::vendas("ativar_controle_dt_faturamento", 1, demo::Empresa));
        db().exec("INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) "
                  "VALUES (9001, '55', 'Nota Fiscal Eletrônica'), (9002, '65', 'Nota Fiscal de Consumidor Eletrônica')");
        // Billed orders of company 1: loads 11 (yesterday), 9 and 13 (today).
        auto pedido = [&](int romaneio) {
            return db().scalar("SELECT MIN(sequencial_pedido) FROM velmo_ven.pedido WHERE sequencial_romaneio = :r AND situacao = 'F'",
                               {{"r", romaneio}}).toLongLong();
        };
        const long long p11 = pedido(demo::RomaneioAutorizadoMestre), p9 = pedido(demo::RomaneioFaturado), p13 = pedido(demo::RomaneioAutorizado);
        ASSERT_GT(p11, 0);
        ASSERT_GT(p9, 0);
        ASSERT_GT(p13, 0);
        // The category of the order on load 9 names the NFC-e model; the NF-e of note 9001 its own.
        db().exec("UPDATE velmo_ven.categoria_pedido SET id_modelo_documento_efd = 9002 WHERE sequencial_categoria_pedido = "
                  "(SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = :p)", {{"p", p9}});
        db().exec("UPDATE velmo_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = :p", {{"p", p9}});
        struct Nota { int numero; long long pedido; const char* situacao; int forma; int dias; int empresa; const char* origem; };
        const Nota notas[] = {
            {9001, p11, "A", 1, 0, 1, "A"},   // two notes of load 11
            {9002, p11, "A", 1, 0, 1, "A"},
            {9003, p9, "D", 1, 0, 1, "A"},
            {9004, p9, "P", 1, 0, 1, "A"},
            {9005, p9, "P", 2, 0, 1, "A"},    // contingency of the day
            {9006, p13, "P", 4, -3, 1, "A"},  // contingency of an earlier day
            {9007, p9, "G", 1, 0, 1, "A"},
            {9008, p9, "C", 1, 0, 1, "A"},
            {9009, p9, "C", 3, 0, 1, "A"},    // cancelled in contingency
            {9010, p9, "P", 1, 1, 1, "A"},    // the next day
            {9011, p9, "A", 1, 0, 1, "M"},    // hand-made
            {9012, p9, "P", 1, -3, 1, "A"},   // earlier, in the normal form
        };
        for (const Nota& n : notas) {
            const QDateTime saida(dia.addDays(n.dias), QTime(10, 30));
            db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, "
                      "       especie, serie, data_emissao, id_entidade_dest, id_modelo_documento_efd) "
                      "SELECT :n, :e, :s, :f, :n, 'NF', '2', :d, c.id_entidade, CASE WHEN :n = 9001 THEN 9001 END "
                      "  FROM velmo_ven.pedido p JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
                      " WHERE p.sequencial_pedido = :p",
                      {{"n", n.numero}, {"e", n.empresa}, {"s", n.situacao}, {"f", n.forma}, {"d", saida}, {"p", n.pedido}});
            db().exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, "
                      "       sequencial_romaneio, codigo_cliente, sequencial_categoria_pedido, especie, serie, data_saida, "
                      "       data_emissao, situacao, origem, id_nota_fiscal) "
                      "SELECT :n, :n, :e, p.sequencial_pedido, p.sequencial_romaneio, p.codigo_cliente, p.sequencial_categoria_pedido, "
                      "       'NF', '2', :d, :d, 'G', :o, :n "
                      "  FROM velmo_ven.pedido p WHERE p.sequencial_pedido = :p",
                      {{"n", n.numero}, {"e", n.empresa}, {"d", saida}, {"o", n.origem}, {"p", n.pedido}});
        }
    }

    TF_Faturamento& abre() {
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        F_Faturamento->AdrockDateTimeEdit3_new->SetDate(dia);
        F_Faturamento->btnAtualizar->Click();
        return *F_Faturamento;
    }
    // A click on a counter's number, as the user makes it.
    static void clica(TF_Faturamento& f, const QString& codigo) {
        for (auto& c : f.contadores)
            if (c.codigo == codigo) {
                QMouseEvent ev(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(c.numero, &ev);
                return;
            }
        ADD_FAILURE() << "no counter " << codigo.toStdString();
    }
    static QString contador(TF_Faturamento& f, const QString& codigo) {
        for (auto& c : f.contadores)
            if (c.codigo == codigo) return c.numero->text();
        return {};
    }
    static std::vector<long long> documentos(TF_DocumentosInconsistentes& t) {
        std::vector<long long> out;
        for (int r = 0; r < t.cxGrid1DBTableView1->ViewRowCount(); ++r)
            out.push_back(t.cxGrid1DBTableView1->ViewValue(r, "NUMERO_DOCUMENTO").toLongLong());
        return out;
    }
    // The blocks of the list's SQL that are on.
    static std::set<QString> ligados(TF_DocumentosInconsistentes& t) {
        std::set<QString> out;
        const QString sql = t.Q_DocumentosInconsistentes->SqlText();
        for (const QString& b : TF_DocumentosInconsistentes::Criterios())
            if (sql.contains(QStringLiteral("/*%1(I)*/").arg(b))) out.insert(b);
        return out;
    }
    std::vector<long long> chave99() {
        platform::db::Query q(nullptr, QStringLiteral("Data_Base"));
        q.SetSql("SELECT CAST(numero AS bigint) numero FROM velmo.clausula_in WHERE chave = 99 ORDER BY numero");
        q.Open();
        std::vector<long long> out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("NUMERO").AsInteger());
        return out;
    }

    QDate hoje, dia;
};

TEST_F(DocumentosInconsistentes, EachCounterSwitchesItsBlocksAndListsItsNotes) {
    struct Caso {
        const char* codigo;
        std::set<QString> blocos;
        std::vector<long long> notas;
        int excedente;  // notes the counter counts beyond the list
    };
    const Caso casos[] = {
        {"F", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"}, {9001, 9002, 9003, 9004, 9007, 9008}, 0},
        {"A", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-AUTORIZADO"}, {9001, 9002}, 0},
        {"DI", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DIGITACAO"}, {9003}, 0},
        {"P", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-PROCESSAMENTO"}, {9004}, 0},
        {"CO", {"CRITERIO-DATA-SAIDA", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"}, {9005}, 0},
        {"COA",
         {"CRITERIO-CONTINGENCIA-ANTERIORES", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"},
         {9006},
         0},
        {"D", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DENEGADO"}, {9007}, 0},
        // The counter takes cancellations of any form; the list only those of the normal form.
        {"C", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-CANCELADA"}, {9008}, 1},
    };
    auto& f = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString noContador = contador(f, c.codigo);
        EXPECT_EQ(noContador.toInt(), int(c.notas.size()) + c.excedente);
        bool aberta = false;
        script.ExpectModal("F_DocumentosInconsistentes", [&](Form& form) {
            aberta = true;
            auto& t = dynamic_cast<TF_DocumentosInconsistentes&>(form);
            EXPECT_EQ(ligados(t), c.blocos);
            EXPECT_EQ(documentos(t), c.notas);
            t.B_Sair->Click();
        });
        clica(f, c.codigo);
        EXPECT_TRUE(aberta);
        EXPECT_TRUE(script.Done());
        // Closing without "Exibir Notas" leaves the billing screen as it was.
        EXPECT_EQ(f.exibindoNotasPaineis(), 0);
    }
    EXPECT_EQ(TF_DocumentosInconsistentes::CriteriosDoCodigo("X"), QStringList());

    // A counter with no notes opens nothing.
    f.AdrockDateTimeEdit3_new->SetDate(dia.addDays(10));
    f.btnAtualizar->Click();
    EXPECT_EQ(contador(f, "A"), "0");
    script.Expect("MessageDlg", "Sem dados para exibir!", int(mrOk));
    clica(f, "A");
    EXPECT_TRUE(script.Done());
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.back().kind, "MessageDlg");
    EXPECT_EQ(script.shown.back().icon, "information");
}

TEST_F(DocumentosInconsistentes, ScreenAndColumns) {
    auto& f = abre();
    script.ExpectModal("F_DocumentosInconsistentes", [&](Form& form) {
        auto& t = dynamic_cast<TF_DocumentosInconsistentes&>(form);
        EXPECT_EQ(t.windowTitle(), "Documentos Inconsistentes");
        EXPECT_EQ(t.B_Localiza->text(), "Exibir Notas");
        EXPECT_EQ(t.B_Localiza->toolTip(), "Exibir as notas inconsistentes na tela principal");
        EXPECT_FALSE(t.b_detalhe->isVisible());
        EXPECT_FALSE(t.b_imprime->isVisible());
        EXPECT_FALSE(t.b_grafico->isVisible());
        EXPECT_TRUE(t.cxGrid1DBTableView1->ReadOnly);
        QStringList titulos;
        for (auto& c : t.cxGrid1DBTableView1->Columns()) titulos << c.Caption;
        EXPECT_EQ(titulos, (QStringList{"Mod", "Esp", "Série", "Documento", "Romaneio", "Situação", "Modo", "Reentrega",
                                        "Destinatário", "Razão Social", "Emissão"}));
        auto& g = *t.cxGrid1DBTableView1;
        ASSERT_EQ(g.ViewRowCount(), 6);
        // Note 9001: the NF-e's own model; 9003: its category's; on the load of a redelivery order.
        EXPECT_EQ(g.ViewText(0, "MODELO"), "55");
        EXPECT_EQ(g.ViewText(0, "SEQUENCIAL_ROMANEIO"), "11");
        EXPECT_EQ(g.ViewText(0, "SITUACAO_NOTA"), "Autorizada");
        EXPECT_EQ(g.ViewText(0, "MODO"), "Normal");
        EXPECT_EQ(g.ViewText(0, "REENTREGA"), "Não");
        EXPECT_EQ(g.ViewText(0, "ESPECIE"), "NF");
        EXPECT_EQ(g.ViewText(0, "SERIE"), "2");
        EXPECT_EQ(g.ViewText(2, "NUMERO_DOCUMENTO"), "9003");
        EXPECT_EQ(g.ViewText(2, "MODELO"), "65");
        EXPECT_EQ(g.ViewText(2, "SITUACAO_NOTA"), "Digitação");
        EXPECT_EQ(g.ViewText(2, "REENTREGA"), "Sim");
        EXPECT_EQ(g.ViewText(2, "SEQUENCIAL_ROMANEIO"), "9");
        auto& q = *t.Q_DocumentosInconsistentes;
        const QVariant entidade = db().scalar(
            "SELECT e.codigo_entidade FROM velmo_nfe.nota_fiscal n JOIN velmo_ven.entidade e ON e.id_entidade = n.id_entidade_dest "
            "WHERE n.id_nota_fiscal = 9003");
        q.First();
        q.Next();
        q.Next();
        EXPECT_EQ(q.FieldByName("CODIGO_ENTIDADE_DEST").AsString(), entidade.toString());
        EXPECT_FALSE(q.FieldByName("NOME_DEST").AsString().isEmpty());
        EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime(), QDateTime(dia, QTime(10, 30)));
        // The dates span the whole list: load 11 (yesterday) to load 9 (today).
        EXPECT_EQ(q.FieldByName("MENOR_DATA").AsDateTime(), QDateTime(hoje.addDays(-1), QTime(0, 0)));
        EXPECT_EQ(q.FieldByName("MAIOR_DATA").AsDateTime(), QDateTime(hoje, QTime(0, 0)));
        t.B_Sair->Click();
    });
    clica(f, "F");
    EXPECT_TRUE(script.Done());
}

TEST_F(DocumentosInconsistentes, ExibirNotasShowsTheLoadListsOfTheNotes) {
    db().exec(parametros::vendas("pesquisa_automatica_romaneio", 1, demo::Empresa));  // the timer that ticks below
    auto& f = abre();
    // The billing screen on "Hoje" with only the pending loads: load 11 is yesterday's.
    ASSERT_EQ(f.ComboPeriodo->ItemIndex(), int(TF_Faturamento::Hoje));
    ASSERT_FALSE(f.cbFaturados->Checked());
    ASSERT_FALSE(f.cbAutorizados->Checked());
    velmo::InsereClausulaIn(99, 12345.0);  // an earlier drill-down's load goes
    script.ExpectModal("F_DocumentosInconsistentes", [&](Form& form) {
        auto& t = dynamic_cast<TF_DocumentosInconsistentes&>(form);
        // Positioned on the last note: the period is the same from any row.
        t.Q_DocumentosInconsistentes->Last();
        t.B_Localiza->Click();
    });
    clica(f, "F");
    EXPECT_TRUE(script.Done());

    // One row per note, repeats included.
    EXPECT_EQ(chave99(), (std::vector<long long>{9, 9, 9, 9, 11, 11}));
    for (auto* c : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) EXPECT_TRUE(c->Checked());
    EXPECT_EQ(f.exibindoNotasPaineis(), 1);
    EXPECT_EQ(f.ComboPeriodo->ItemIndex(), int(TF_Faturamento::PeriodoPersonalizado));
    EXPECT_EQ(f.DataInicial->Date(), hoje.addDays(-1));
    EXPECT_EQ(f.DataFinal->Date(), hoje);
    // The list was searched on that period: both load lists are in it, whatever their state.
    auto& q = *f.Q_Romaneio;
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.ParamByName("DATA_INICIAL").value().toDateTime(), QDateTime(hoje.addDays(-1), QTime(0, 0)));
    EXPECT_EQ(q.ParamByName("DATA_FINAL").value().toDateTime(), QDateTime(hoje, QTime(23, 59, 59)));
    EXPECT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioAutorizadoMestre));
    EXPECT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
    // The timer leaves the list alone meanwhile.
    const int linhas = q.RecordCount();
    ASSERT_TRUE(f.Timer1->Enabled());
    f.Timer1->Expira();
    EXPECT_EQ(q.RecordCount(), linhas);
}
