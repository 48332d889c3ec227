// The billing-date control, the merging of billed loads and the own-number range check.
#include <QPointer>
#include <gtest/gtest.h>

#include "FaturamentoTeste.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/U_MensagemNossoNumero.h"
#include "fixtures/Demo.h"
#include "fixtures/Parametros.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

// The three demo loads to merge become loads 120 (orders 124, 125), 118 (order 126) and 125
// (orders 127, 128), their notes with them.
std::string tresRomaneios() {
    // The bracketed text goes after IN as it stands, so the three numbers are both the filter of
    // the copy and the filter of the two updates below.
    const QString de = QStringLiteral("(%1, %2, %3)").arg(demo::RomaneioAgrupar1).arg(demo::RomaneioAgrupar2).arg(demo::RomaneioAgrupar3);
    // The third demo load has no WHEN of its own and falls into ELSE 125. That is right only while
    // each statement using this CASE is limited to the three loads; on any other row it would also
    // write 125.
    const QString para = QStringLiteral("CASE sequencial_romaneio WHEN %1 THEN 120 WHEN %2 THEN 118 ELSE 125 END")
                             .arg(demo::RomaneioAgrupar1)
                             .arg(demo::RomaneioAgrupar2);
    // The loads are copied rather than renumbered: rows 120, 118 and 125 are inserted first, then
    // orders and notes are pointed at them. The former load rows stay behind without these orders
    // and notes. The two-argument arg() fills each %1 and %2 in one pass.
    return QStringLiteral("CREATE TEMP TABLE t_rom AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio IN %1;"
                          "UPDATE t_rom SET sequencial_romaneio = %2;"
                          "INSERT INTO velmo_ven.romaneio SELECT * FROM t_rom;"
                          "DROP TABLE t_rom;"
                          "UPDATE velmo_ven.pedido SET sequencial_romaneio = %2 WHERE sequencial_romaneio IN %1;"
                          "UPDATE velmo_mat.nota_saida SET sequencial_romaneio = %2 WHERE sequencial_romaneio IN %1;")
        .arg(de, para)
        .toStdString();
}

// A successful merge asks this twice, once on the billing screen before the dialog opens and once
// more inside the dialog on B_Grava, so the merging tests queue an answer for each.
const QString kPergunta = QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.");

// The screen on all companies, listing the loads of two and three days ago in every state.
TF_Faturamento& abreNosRomaneios(QDate hoje) {
    // The call leaves the opened screen in the global F_Faturamento, which the next line
    // dereferences, so it has to come first. The filters are then set before B_Localiza is
    // pressed, since that press runs the search with them.
    velmo::executa_faturamento(0);
    TF_Faturamento& f = *F_Faturamento;
    f.EscolheEmpresa(demo::TodasEmpresas);
    f.ComboPeriodo->Choose(TF_Faturamento::PeriodoPersonalizado);
    f.DataInicial->SetDate(hoje.addDays(-3));
    f.DataFinal->SetDate(hoje.addDays(-2));
    // The cases put loads into different states, for example notes no longer authorised, and such
    // a load must still be listed to be ticked.
    for (auto* c : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.B_Localiza->Press();
    return f;
}

// Ticks exactly the given loads: earlier ticks are cleared first, so a second call replaces the
// selection instead of adding to it. It returns void because the ASSERT macros need that; a failed
// ASSERT leaves only this helper, and the calling test goes on.
void marca(TF_Faturamento& f, std::initializer_list<long long> romaneios) {
    f.MarcaRomaneios(0);
    auto& g = *f.cxGrid1DBTableView1;
    for (long long romaneio : romaneios) {
        bool achou = false;
        // Rows are found by load number, not by position, so the tests do not depend on the order
        // in which the screen lists them.
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == romaneio) {
                g.SetChecked(r, "SELECAO_EDOC", true);
                achou = true;
            }
        ASSERT_TRUE(achou) << romaneio;
    }
}

}  // namespace

// ---- billing-date control ------------------------------------------------------------------

class DataFaturamento : public billingtest::BibliotecaFaturamento {
protected:
    // The parameter is switched on before the screen opens, and today's date is typed last. It
    // uses hoje, so SetUp must have run.
    TF_Faturamento& abre() {
        db().exec(parametros::vendas("ativar_controle_dt_faturamento", 1, demo::Empresa));
        velmo::executa_faturamento(0);
        TF_Faturamento& f = *F_Faturamento;
        f.AdrockDateTimeEdit3_new->TypeText(hoje.toString("dd/MM/yyyy"));
        return f;
    }
    // Reads the state straight from the table, as a check independent of the label: A is open, F
    // is closed. A day without a row yields a null value, which toString turns into empty text.
    // QDateTime with an invalid QTime means midnight, which is how the day is passed throughout
    // these tests.
    QString situacao() {
        return db().scalar("SELECT situacao FROM velmo_fis.controle_data_faturamento WHERE codigo_empresa = 1 AND data_faturamento = :d",
                           {{"d", QDateTime(hoje, QTime())}})
            .toString();
    }
    // The expected question must match to the letter, so verb and date are built here once:
    // "Abrir" on 5 March 2024 gives "Deseja Abrir o Faturamento do dia 05/03/2024?".
    QString pergunta(const char* acao) { return QStringLiteral("Deseja %1 o Faturamento do dia %2?").arg(acao, hoje.toString("dd/MM/yyyy")); }
    // The base set-up runs first because the date is fetched afterwards through what it prepares.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        hoje = hojeNoServidor();
    }
    QDate hoje;
};

TEST_F(DataFaturamento, AbrirEFecharGravamOControleEMostramASituacao) {
    auto& f = abre();
    // Today has no control row yet, so there is no state to show and the label stays hidden.
    // Typing a date that has a row makes it appear, without any button being pressed.
    EXPECT_FALSE(f.pnl_EtiquetaSituacaoFat->isVisible());
    // The demo closed two days of last week.
    f.AdrockDateTimeEdit3_new->TypeText(hoje.addDays(-4).toString("dd/MM/yyyy"));
    EXPECT_TRUE(f.pnl_EtiquetaSituacaoFat->isVisible());
    EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->text(), "FECHADO");
    f.AdrockDateTimeEdit3_new->TypeText(hoje.toString("dd/MM/yyyy"));

    // No writes nothing.
    script.Expect("MessageDlg", pergunta("Abrir"), int(mrNo));
    // Answers are queued before the press because the question is raised and answered while Press
    // is still running.
    f.btnAbrir->Press();
    EXPECT_EQ(situacao(), "");

    script.Expect("MessageDlg", pergunta("Abrir"), int(mrYes));
    f.btnAbrir->Press();
    EXPECT_EQ(situacao(), "A");
    EXPECT_EQ(db().scalar("SELECT usuario_abertura FROM velmo_fis.controle_data_faturamento WHERE codigo_empresa = 1 "
                          "AND data_faturamento = :d",
                          {{"d", QDateTime(hoje, QTime())}})
                  .toString(),
              velmo::RetornaUsuario());
    EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->text(), "ABERTO");
    EXPECT_TRUE(f.pnl_EtiquetaSituacaoFat->isVisible());
    // After each change the button for the opposite step must be usable: closing after opening
    // here, opening after closing further down.
    EXPECT_TRUE(f.btnFechar->isEnabled());

    script.Expect("MessageDlg", pergunta("Fechar"), int(mrYes));
    f.btnFechar->Press();
    EXPECT_EQ(situacao(), "F");
    EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->text(), "FECHADO");
    EXPECT_TRUE(f.btnAbrir->isEnabled());

    // The routine's refusal comes with its own text; the display stays.
    script.Expect("MessageDlg", pergunta("Fechar"), int(mrYes));
    // The day is already closed, yet the confirmation still comes first and the refusal only after
    // the yes, so the two dialogs are queued in that order.
    script.Expect("MessageDlg", QStringLiteral("Erro: O faturamento do dia %1 não está aberto.").arg(hoje.toString("dd/MM/yyyy")), int(mrOk));
    f.btnFechar->Click();
    EXPECT_EQ(script.shown.back().icon, "information");
    EXPECT_EQ(situacao(), "F");
    EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->text(), "FECHADO");

    // A closed date opens again.
    script.Expect("MessageDlg", pergunta("Abrir"), int(mrYes));
    f.btnAbrir->Press();
    EXPECT_EQ(situacao(), "A");
    EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->text(), "ABERTO");
}

TEST_F(DataFaturamento, FecharPerguntaSoPorNotasEmContingenciaAindaNaoTransmitidas) {
    auto& f = abre();
    const QString contingencia = QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?");
    // The question needs both conditions at once: situation P and an emission form other than 1. P
    // with 2 or 5 asks; A with 3 does not, nor does P with 1. Answering no leaves the day at A,
    // and the other cases end at F.
    struct Caso {
        const char* nome;
        const char* situacaoNFe;
        int forma;
        int resposta;   // to the contingency question; 0: not asked
        const char* depois;
    } casos[] = {
        {"contingência não transmitida, não continua", "P", 2, mrNo, "A"},
        {"contingência não transmitida, continua", "P", 5, mrYes, "F"},
        {"contingência já transmitida", "A", 3, 0, "F"},
        {"emissão normal", "P", 1, 0, "F"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case may have left the day closed. Deleting the row and opening the day
        // through the routine makes each case start from A.
        db().exec("DELETE FROM velmo_fis.controle_data_faturamento WHERE codigo_empresa = 1 AND data_faturamento = :d",
                  {{"d", QDateTime(hoje, QTime())}});
        db().exec("CALL velmo_mat.pkg_nota_saida__abrir_data_faturamento(1, :d)", {{"d", QDateTime(hoje, QTime())}});
        // Note 1116 of load 9 leaves today.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = :s, forma_emissao = :f WHERE id_nota_fiscal = 116",
                  {{"s", c.situacaoNFe}, {"f", c.forma}});
        // The day was reopened by SQL behind the screen's back, so the screen has to read the
        // state again; otherwise label and buttons would still show the outcome of the case
        // before.
        f.AtualizaSituacaoDataFaturamento();
        script.Expect("MessageDlg", pergunta("Fechar"), int(mrYes));
        if (c.resposta) script.Expect("MessageDlg", contingencia, c.resposta);
        f.btnFechar->Press();
        // Done confirms that the queued dialogs were used up, so a contingency question that was
        // expected but did not come fails here.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(situacao(), c.depois);
        EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->text(), *c.depois == 'A' ? "ABERTO" : "FECHADO");
    }
}

// ---- own-number range ----------------------------------------------------------------------

class FaixaNossoNumero : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // Bank, agency and account are inserted in this order because each row refers to the one
        // before: account 9001 reaches bank 901 through agency 1. The account's range runs from 1
        // to 100.
        db().exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (901, 'Banco Central do Paraná')");
        db().exec("INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia) VALUES (1, 901, '0412')");
        db().exec("INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, sequencial_agencia, "
                  "nosso_numero_ini, nosso_numero_fim) VALUES (9001, '45120', '7', 'Cobrança', 1, 1, 100)");
    }
};

TEST_F(FaixaNossoNumero, AvisaQuandoAFaixaAcabaOuEstaAcabandoERespondeSeAcabou) {
    // The number shown as "Atual" is the next one to be issued, not the stored one: a stored 90
    // appears as 91.
    const QString fim = QStringLiteral("\nNosso-Número: \n Atual  -> %1\n Limite -> 100\n\n"
                                       "Entre em contato com o Banco Banco Central do Paraná, para obter uma nova faixa.");
    // The next number is the stored one plus 1. Stored 99 gives 100, equal to the limit: the
    // message says the range has ended, but the answer is still false because 100 can be used.
    // Stored 100 gives 101, past the limit, and only then is the answer true.
    struct Caso {
        const char* nome;
        const char* tipo;    // numbering by bank (B, also null) or by account (C)
        long long numero;    // the current number of the bank or of the account
        // flag switches the early warning on and resta sets its distance from the limit. Stored 90
        // gives 91, which leaves 9, within 10, so it warns; stored 10 gives 11, which leaves 89,
        // so it stays quiet. With flag 0 even 99 against 100 shows nothing.
        int flag, resta;
        // A null limit means no end to the range: 500 passes without a message or a true answer.
        QVariant limite;     // NOSSO_NUMERO_FIM
        // Account 9002 is not inserted by the set-up; a missing account counts as no limit, so the
        // answer is false and nothing is shown.
        long long conta;
        bool acabou;
        QString mensagem;    // empty: nothing shown
    } casos[] = {
        {"próximo = limite", "B", 99, 1, 0, 100, 9001, false, QStringLiteral("A faixa de nosso-número acabou!") + fim.arg(100)},
        {"próximo além do limite", nullptr, 100, 1, 0, 100, 9001, true, QStringLiteral("A faixa de nosso-número acabou!") + fim.arg(101)},
        {"por conta, no limite", "C", 99, 1, 0, 100, 9001, false,
         QStringLiteral("A faixa de nosso-número da conta corrente 45120-7(Cobrança) acabou!") + fim.arg(100)},
        {"acabando", "B", 90, 1, 10, 100, 9001, false, QStringLiteral("A faixa de nosso-número atual está acabando!!") + fim.arg(91)},
        {"acabando, por conta", "C", 95, 1, 10, 100, 9001, false,
         QStringLiteral("A faixa de nosso-número atual da conta corrente 45120-7(Cobrança) está acabando!!") + fim.arg(96)},
        {"acabando sem aviso", "B", 98, 0, 50, 100, 9001, false, {}},
        {"longe do limite", "B", 10, 1, 10, 100, 9001, false, {}},
        {"sem limite", "B", 500, 1, 10, QVariant(), 9001, false, {}},
        {"sem conta", "B", 500, 1, 10, 100, 9002, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A null type counts as numbering by bank, so the pointer is tested before its first
        // letter is read.
        const bool porConta = c.tipo && *c.tipo == 'C';
        // The counter that should not be used is set to 1. If the wrong one were read, the next
        // number would be 2, far from the limit, and the expected message would not appear.
        db().exec("UPDATE velmo_fin.banco SET tipo_numeracao_boleto = :t, numero_boleto = :n WHERE codigo_banco = 901",
                  {{"t", c.tipo ? QVariant(QString::fromLatin1(c.tipo)) : QVariant()}, {"n", porConta ? 1 : c.numero}});
        db().exec("UPDATE velmo_fin.conta_corrente SET numero_boleto = :n, flag_mensagem = :f, quantidade_resta_msg = :r, "
                  "nosso_numero_fim = :l WHERE sequencial_conta_corrente = 9001",
                  {{"n", porConta ? c.numero : 1}, {"f", c.flag}, {"r", c.resta}, {"l", c.limite}});
        QString mostrado;
        QVariant conta;
        // The handler runs while the dialog is open inside AcabouFaixaNN. It copies text and
        // account into locals declared outside it, as they are compared after the dialog has
        // closed, and pressing btnOk lets the call return.
        if (!c.mensagem.isEmpty())
            script.ExpectModal("F_MensagemNossoNumero", [&](Form& t) {
                auto& m = static_cast<billing::TF_MensagemNossoNumero&>(t);
                EXPECT_EQ(m.windowTitle(), "Limite da Faixa de Nosso Número atingido ...");
                mostrado = m.lblMensagem->text();
                // The dialog receives the account passed by the caller even when the numbering is
                // by bank.
                conta = m.SeqNumeroConta;
                m.btnOk->Press();
            });
        // The list of shown dialogs grows over the whole loop, so only the difference counts: one
        // more for a case with a message, none for the others.
        const size_t antes = script.shown.size();
        EXPECT_EQ(TF_Faturamento::AcabouFaixaNN(901, c.conta), c.acabou);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.size(), antes + (c.mensagem.isEmpty() ? 0 : 1));
        EXPECT_EQ(mostrado, c.mensagem);
        if (!c.mensagem.isEmpty()) EXPECT_EQ(conta.toLongLong(), c.conta);
        // The global must be empty again after the call, whether or not a dialog was opened.
        EXPECT_FALSE(billing::F_MensagemNossoNumero.Assigned());
    }
}

TEST_F(FaixaNossoNumero, UmaFalhaEMostradaENuncaSobeAoChamador) {
    // A bank code that is no number fails in the database.
    script.Expect("MessageDlg", QStringLiteral("Não foi possível verificar a faixa de nosso-número da conta corrente."), int(mrOk));
    // Starts as true, so the false checked below can only come from the call. A failed check
    // therefore gives the caller the same answer as a range with numbers left.
    bool acabou = true;
    EXPECT_NO_THROW(acabou = TF_Faturamento::AcabouFaixaNN(QStringLiteral("x"), 9001));
    EXPECT_FALSE(acabou);
    EXPECT_EQ(script.shown.back().icon, "error");
    EXPECT_EQ(script.shown.back().text, QStringLiteral("Não foi possível verificar a faixa de nosso-número da conta corrente."));
}

// ---- merging: the checks of the billing screen ---------------------------------------------

class AgruparVerificacoes : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // The three loads are created before any savepoint, so rolling back a case undoes only
        // that case's change and keeps them.
        executaSql(tresRomaneios());
        hoje = hojeNoServidor();
    }
    QDate hoje;
};

TEST_F(AgruparVerificacoes, RecusaRomaneiosQueNaoCombinamOuNaoPodemSerAgrupados) {
    const QString devem = QStringLiteral("Para continuar todos os romaneios selecionados devem ");
    // Each case spoils one property while the three loads otherwise match, so the refusal can be
    // traced to it. One minute's difference in data_saida is enough, so the time counts and not
    // just the day. A cancelled MDF-e still blocks, and 125 becomes a master merely because load
    // 15 points to it.
    struct Caso {
        const char* nome;
        const char* sql;
        QString recusa;
    } casos[] = {
        {"empresa", "UPDATE velmo_ven.romaneio SET codigo_empresa = 2 WHERE sequencial_romaneio = 125",
         devem + "ser da mesma \"Empresa\"."},
        {"data", "UPDATE velmo_ven.romaneio SET data = data - interval '1 day' WHERE sequencial_romaneio = 125",
         devem + "ser da mesma \"Data\"."},
        {"data de faturamento",
         "UPDATE velmo_mat.nota_saida SET data_saida = data_saida + interval '1 minute' WHERE sequencial_romaneio = 125",
         devem + "ser da mesma \"Data Faturamento\"."},
        {"placa", "UPDATE velmo_ven.romaneio SET placa_veiculo = 'BCD4E56' WHERE sequencial_romaneio = 125",
         devem + "ter a mesma \"Placa\"."},
        {"veículo", "UPDATE velmo_ven.romaneio SET codigo_veiculo = 2 WHERE sequencial_romaneio = 125",
         devem + "ter o mesmo \"Veículo\"."},
        {"transportadora", "UPDATE velmo_ven.romaneio SET sequencial_transportadora = 2 WHERE sequencial_romaneio = 125",
         devem + "ser a mesma \"Transportadora\"."},
        {"motorista", "UPDATE velmo_ven.romaneio SET codigo_motorista = 32 WHERE sequencial_romaneio = 125",
         devem + "o mesmo \"Motorista\"."},
        {"não autorizado",
         "UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_romaneio = 125;"
         "UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (127, 128)",
         devem + "estar \"Faturados\" e \"Autorizados\"."},
        {"MDF-e cancelado",
         "INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, situacao) "
         "VALUES (2, 1, 125, 311, '1', 'C')",
         QStringLiteral("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado.")},
        {"filho", "UPDATE velmo_ven.romaneio SET sequencial_romaneio_mestre = 125 WHERE sequencial_romaneio = 120",
         QStringLiteral("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\".")},
        {"mestre", "UPDATE velmo_ven.romaneio SET sequencial_romaneio_mestre = 125 WHERE sequencial_romaneio = 15",   // an empty load
         QStringLiteral("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\".")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        TF_Faturamento& f = abreNosRomaneios(hoje);
        marca(f, {118, 120, 125});
        // The confirmation comes before the checks, so even loads that cannot be merged are asked
        // about first.
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", c.recusa, int(mrOk));
        f.b_Agrupar->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().icon, "warning");
        // Key 14 is where the merge routine finds its loads. A refusal must leave nothing under
        // it, and load 118 must still have just its own order 126.
        EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave = 14").toInt(), 0);
        EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 118").toInt(), 1);
        // The screen goes before the rows under it are rolled back; the next pass opens it and
        // searches again on the restored data.
        f.Free();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }

    // Nothing ticked, or no to the question: no dialog.
    TF_Faturamento& f = abreNosRomaneios(hoje);
    f.MarcaRomaneios(0);
    // With nothing ticked this warning replaces the confirmation, so no answer to kPergunta is
    // queued.
    script.Expect("MessageDlg", QStringLiteral("Selecione um romaneio para continuar."), int(mrOk));
    f.b_Agrupar->Press();
    marca(f, {118, 120});
    script.Expect("MessageDlg", kPergunta, int(mrNo));
    f.b_Agrupar->Press();
    EXPECT_TRUE(script.Done());
}

// ---- merging: the dialog, whose work commits -----------------------------------------------

class Agrupar : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        adminSql(tresRomaneios());
        // Today is taken from the database's own sysdate, cut to the day, so the search period
        // agrees with the database's dates and not with this machine's clock.
        hoje = db().scalar("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))").toDateTime().date();
    }
    // Load, former load and loading order of each order, by order.
    std::string pedidos() {
        // An entry such as "124:118/120/2" reads order 124, now on load 118, formerly on 120,
        // loaded second. COALESCE is needed because joining a null with || makes the whole entry
        // null, and string_agg would then drop the order silently.
        return db().scalar("SELECT string_agg(sequencial_pedido || ':' || sequencial_romaneio || '/' || "
                           "COALESCE(CAST(sequencial_romaneio_anterior AS text), '-') || '/' || ordem_carregamento, ' ' "
                           "ORDER BY sequencial_pedido) FROM velmo_ven.pedido WHERE sequencial_pedido BETWEEN 124 AND 128")
            .toString()
            .toStdString();
    }
    // The fixed ORDER BY makes two readings comparable as plain text, which the failure test
    // relies on.
    std::string notas() {
        return db().scalar("SELECT string_agg(sequencial_nota_saida || ':' || sequencial_romaneio, ' ' ORDER BY sequencial_nota_saida) "
                           "FROM velmo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 1124 AND 1128")
            .toString()
            .toStdString();
    }
    QDate hoje;
};

TEST_F(Agrupar, TudoVaiParaOMenorRomaneioNaOrdemDosRomaneiosEContinuandoAOrdemDeCarregamento) {
    // A cancelled order on 125: the target has none of that situation, so it starts at 1.
    adminSql("UPDATE velmo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 128");
    TF_Faturamento& f = abreNosRomaneios(hoje);
    // Ticked out of order on purpose: neither the target nor the sequence of the merge may depend
    // on the order of ticking.
    marca(f, {125, 118, 120});
    script.Expect("MessageDlg", kPergunta, int(mrYes));
    QStringList romaneios;
    QString rodapePedidos, rodapeNotas, legenda;
    // The dialog is modal, so all that is read from it or done in it happens in this handler,
    // while the press of b_Agrupar is still waiting. The second confirmation is queued here, just
    // before the button that raises it.
    script.ExpectModal("F_Faturamento_Agrupar_Romaneios", [&](Form& t) {
        auto& d = static_cast<billing::TF_Faturamento_Agrupar_Romaneios&>(t);
        for (int r = 0; r < d.viewRomaneio->ViewRowCount(); ++r) romaneios << d.viewRomaneio->ViewText(r, "SEQUENCIAL_ROMANEIO");
        rodapePedidos = d.viewRomaneio->FooterText("PEDIDOS");
        rodapeNotas = d.viewRomaneio->FooterText("NOTAS_FISCAIS");
        legenda = d.B_Grava->text();
        EXPECT_EQ(d.windowTitle(), "Agrupar Romaneios");
        EXPECT_FALSE(d.B_Novo->isVisible());
        EXPECT_EQ(d.B_Sair->text(), "&Cancelar");
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        d.B_Grava->Press();
    });
    f.b_Agrupar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(romaneios, (QStringList{"118", "120", "125"}));
    EXPECT_EQ(legenda, "&Agrupar");
    // Load 118 brings one note and 120 and 125 two each, 5 in all, shown with two digits. The
    // cancelled order's note is still counted.
    EXPECT_EQ(rodapeNotas, "05");
    EXPECT_EQ(rodapePedidos, "04");   // the cancelled order does not count
    // Order 126 was already on 118 and keeps position 1 with no former load. Then 120's orders 124
    // and 125 take 2 and 3, and 125's order 127 takes 4. Cancelled order 128 is counted apart and
    // gets 1.
    EXPECT_EQ(pedidos(), "124:118/120/2 125:118/120/3 126:118/-/1 127:118/125/4 128:118/125/1");
    EXPECT_EQ(notas(), "1124:118 1125:118 1126:118 1127:118 1128:118");
    EXPECT_FALSE(db().inTransaction());
    // The list is read again: the merged loads show no notes any more.
    auto& g = *f.cxGrid1DBTableView1;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        const long long romaneio = g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong();
        if (romaneio == 120 || romaneio == 125) EXPECT_EQ(g.ViewValue(r, "NOTAS_FISCAIS").toInt(), 0) << romaneio;
        if (romaneio == 118) EXPECT_EQ(g.ViewValue(r, "NOTAS_FISCAIS").toInt(), 5);
    }
}

TEST_F(Agrupar, UmErroDoBancoDeixaPedidosENotasOndeEstavamEADialogoAberto) {
    // The trigger fails the update of note 1128 alone, one of the five to be moved. The other
    // notes and the orders raise no error themselves, so they stay in place only if the merge is
    // undone as a whole.
    adminSql("CREATE FUNCTION public.t_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "RAISE EXCEPTION 'Nota fiscal 1128 em uso por outra estação.'; END $$;"
             "CREATE TRIGGER t_recusa BEFORE UPDATE ON velmo_mat.nota_saida FOR EACH ROW "
             "WHEN (OLD.sequencial_nota_saida = 1128) EXECUTE FUNCTION public.t_recusa();");
    const std::string antesPedidos = pedidos(), antesNotas = notas();
    TF_Faturamento& f = abreNosRomaneios(hoje);
    marca(f, {118, 120, 125});
    script.Expect("MessageDlg", kPergunta, int(mrYes));
    QString erro;
    bool aberto = false;
    script.ExpectModal("F_Faturamento_Agrupar_Romaneios", [&](Form& t) {
        auto& d = static_cast<billing::TF_Faturamento_Agrupar_Romaneios&>(t);
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        // Queued inside the first handler because the error form opens on top of the dialog,
        // during the press of B_Grava. Closing it returns control to the dialog.
        script.ExpectModal("F_Erro", [&](Form& e) {
            erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
        });
        d.B_Grava->Press();
        // Visibility has to be read between the two presses: after the failed merge has returned
        // and before B_Sair closes the dialog.
        aberto = d.isVisible();
        d.B_Sair->Press();
    });
    f.b_Agrupar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(aberto);
    // Only the database's sentence is looked for, so the error form may show other text around it.
    EXPECT_TRUE(erro.contains("Nota fiscal 1128 em uso por outra estação.")) << erro.toStdString();
    EXPECT_EQ(pedidos(), antesPedidos);
    EXPECT_EQ(notas(), antesNotas);
    EXPECT_FALSE(db().inTransaction());
}

// The routine itself refuses loads of different companies, whoever calls it.
TEST_F(Agrupar, ARotinaRecusaEmpresasDiferentes) {
    adminSql("UPDATE velmo_ven.romaneio SET codigo_empresa = 2 WHERE sequencial_romaneio = 125");
    const std::string antes = pedidos();
    // The routine takes no arguments and reads its loads from the list under key 14. The list is
    // emptied first so that leftover entries cannot join the merge.
    velmo::LimpaClausulaIn(14);
    for (int r : {118, 120, 125}) velmo::InsereClausulaIn(14, r);
    try {
        db().scalar("SELECT velmo_ven.pkg_romaneio__agrupar_romaneios()");
        // Reached only if the routine returns without an error, which would mean the loads were
        // accepted.
        ADD_FAILURE() << "merged";
    } catch (const platform::db::DbError& e) {
        // The text is the same as in the screen's own company check, here raised by the database.
        EXPECT_EQ(e.message(), QStringLiteral("Para continuar todos os romaneios selecionados devem ser da mesma \"Empresa\"."));
    }
    EXPECT_EQ(pedidos(), antes);
}
