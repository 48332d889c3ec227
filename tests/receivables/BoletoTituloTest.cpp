// The slip print dialog of one title (checks, value choice, the local and the online roads, the
// list's run, the e-mail notice), its registration row, the online road's bank number under a
// savepoint, and the complementary-title dialog (proposal, generation, undoing, the bank lock).
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_SQL.h"

using namespace platform::ui;
using receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto;
using receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

namespace {

// Kept as text because most uses splice it into SQL or bind it; where the dialogs need a number it
// goes through std::stoll.
const char kTitulo[] = "9601";

// Drives the real dialog and SQL while the slip routines behind it are replaced by counting fakes,
// so a test can tell which road was taken without a slip being produced.
class BoletoTitulo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        receivables::RegistraBoletoTitulo();
    }
    // What the dialog asked of the slip routines.
    struct Chamadas {
        // Counts start at zero with each test, since gtest builds a new fixture object per test. A
        // test that opens several dialogs adds them up unless it resets the struct itself.
        int gerar = 0, imprimeGerado = 0, notificacao = 0, inclui = 0, pdf = 0, imprimePlug = 0;
        QString operacao;
        // The bank number as it stood at the moment of the call, so a test can show that the
        // numbering came before the inclusion and not after it.
        QString numeroNaInclusao;
    } chamadas;
    // What the fake GerarBoleto answers to the dialog.
    bool gera = true;

    // The lambdas hold a pointer to the fixture, so the dialog that receives them must be freed
    // before the test object ends; the helpers below free it before they return.
    receivables::RotasBoletoTitulo rotas() {
        receivables::RotasBoletoTitulo r;
        // Checks the origin letter on every call and records the operation letter; the number, the
        // date and the last text are ignored, so a test on those must look at the dialog instead.
        r.GerarBoleto = [this](slips::TF_eDocImpressaoBoleto&, const QString& origem, const QString& op, int, const QDate&, const QString&) {
            EXPECT_EQ(origem, "M");
            ++chamadas.gerar;
            chamadas.operacao = op;
            return gera;
        };
        // The pre-increment counts the call and makes the comparison true in one expression: the
        // first call gives 1 > 0. GerarNotificacaoEnvioBoleto below works the same way.
        r.ImprimeBoletoGerado = [this](slips::TF_eDocImpressaoBoleto&, qint64, bool) { return ++chamadas.imprimeGerado > 0; };
        r.GerarNotificacaoEnvioBoleto = [this](slips::TF_eDocImpressaoBoleto&, qint64) { return ++chamadas.notificacao > 0; };
        r.IncluiBoletosPlugBoleto = [this](platform::db::DataSet* t, platform::db::DataSet*) {
            ++chamadas.inclui;
            // Read from the data set the dialog hands over, not from the table, so a row that was
            // numbered but not refreshed would show here as a stale value.
            chamadas.numeroNaInclusao = t->FieldByName("NUMERO_TITULO_BANCO").AsString();
        };
        r.GeraPDFBoletoPlugBoleto = [this](platform::db::DataSet*, const QString&) { ++chamadas.pdf; };
        r.ImprimeBoletosPlugBoleto = [this](platform::db::DataSet*) { ++chamadas.imprimePlug; };
        return r;
    }
    // The dialog for the title, shown; `drive` works it while it is up.
    void dialogo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe_Boleto&)>& drive, bool pelaLista = false,
                 const char* titulo = kTitulo) {
        // Routes, title and list flag are all set before HabilitaDesabilitaComponentes and
        // ShowModal, so the components are arranged for the right title and mode. There is no
        // owner, hence the Free at the end.
        auto* d = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr);
        d->Rotas = rotas();
        d->setSequencialTitulo(std::stoll(titulo));
        d->ImpressaoBoletoPelaTelaTituloReceber = pelaLista;
        d->HabilitaDesabilitaComponentes(true);
        // Registered before ShowModal because that call returns when the dialog closes; the
        // handler is the place where the test can act on it while it is up.
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
            auto& b = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
            drive(b);
            // In the list's run the dialog may already have closed itself during `drive`.
            // Otherwise it has to be closed here, or ShowModal would not come back.
            if (b.isVisible()) b.Close();
        });
        d->ShowModal();
        d->Free();
    }
    // Must be called before the press that raises the message, since the box appears, and is
    // answered with OK, inside that press.
    void aviso(const char* texto) { script.Expect("MessageDlg", QString::fromUtf8(texto), int(mrOk)); }
};

// The cases sit on both sides of the length limit: nine characters are refused and ten pass. The
// first one has a long enough text, so the missing date alone causes its refusal.
TEST_F(BoletoTitulo, TheDateAndATenCharacterJustificationAreRequired) {
    struct Caso {
        QDate data;
        const char* justificativa;
        const char* mensagem;  // none: the slip is generated
    } casos[] = {
        {QDate(), "justificativa longa", "ATENÇÃO: É necessário informar a Data Base. Por favor verifique."},
        {hojeNoServidor(), "123456789", "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."},
        {hojeNoServidor(), "1234567890", nullptr},
    };
    for (auto& c : casos) {
        // One fixture serves all three cases, so without this reset the count expected after the
        // last case would depend on the earlier ones.
        chamadas = {};
        dialogo([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
            // A default QDate is null, which is how the first case empties the base date the
            // dialog would otherwise keep.
            d.edtDataBase->SetDate(c.data);
            d.mmJustificativa->SetText(QString::fromUtf8(c.justificativa));
            if (c.mensagem) aviso(c.mensagem);
            d.B_Visualiza->Press();
        });
        EXPECT_EQ(chamadas.gerar, c.mensagem ? 0 : 1) << c.justificativa;
        // "V" is the operation the view button passes on; the e-mail button's test below expects a
        // different letter through the same routine.
        if (!c.mensagem) EXPECT_EQ(chamadas.operacao, "V");
    }
}

// Choosing the third value option moves the base date to the original due date, and a date before
// it is refused. How the refusal ends depends on the mode: a dialog opened by itself stays up,
// while one in the list's run closes and leaves a record.
TEST_F(BoletoTitulo, TheUpdatedValueTakesTheFutureDueDateAndRefusesAnEarlierOne) {
    // Twenty days ahead, so the expected date cannot be confused with today's, which the dialog
    // could hold for other reasons.
    const QDate futuro = hojeNoServidor().addDays(20);
    executaSql("UPDATE velmo_fin.titulo_receber SET data_vencimento_original = '" + futuro.toString(Qt::ISODate).toStdString() +
               "' WHERE sequencial_titulo_receber = " + kTitulo);
    const char* recusa = "A Data Base não pode ser menor que a data de vencimento!";
    dialogo([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
        d.rdgValorDocumento->SetItemIndex(2);
        // The handler is called by hand after the index is set, so that the date change checked
        // next is certain to have run.
        d.rdgValorDocumento->OnClick(d.rdgValorDocumento);
        EXPECT_EQ(d.edtDataBase->Date(), futuro);
        // One day before the due date is the nearest value that must be refused.
        d.edtDataBase->SetDate(futuro.addDays(-1));
        d.mmJustificativa->SetText("Cliente pediu nova data");
        script.Expect("MessageDlg", QString::fromUtf8(recusa), int(mrOk));
        d.B_Imprime->Press();
        // The user keeps the dialog, and with it the typed justification, to correct the date.
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(chamadas.gerar, 0);
    // In the list's run the refusal is the title's inconsistency and the dialog closes.
    bool aberto = true;
    dialogo(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
            d.rdgValorDocumento->SetItemIndex(2);
            d.edtDataBase->SetDate(futuro.addDays(-1));
            d.mmJustificativa->SetText("Cliente pediu nova data");
            // The message is still shown in the list's run; the record in the inconsistency table
            // comes in addition to it.
            script.Expect("MessageDlg", QString::fromUtf8(recusa), int(mrOk));
            d.B_Imprime->Press();
            // Has to be read inside the handler: once `dialogo` returns, the form has been closed
            // and freed in either case.
            aberto = d.isVisible();
        },
        true);
    EXPECT_FALSE(aberto);
    EXPECT_EQ(valorSql(std::string("SELECT mensagem FROM velmo_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = ") + kTitulo),
              recusa);
}

TEST_F(BoletoTitulo, ASecondShowShowsTheSlipAlreadyMade) {
    // No date is entered, yet the slip is generated, so this also relies on the dialog opening
    // with a valid base date.
    dialogo([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
        d.mmJustificativa->SetText("Segunda via do boleto");
        d.B_Visualiza->Press();
        // The first press goes through GerarBoleto and the second through ImprimeBoletoGerado,
        // which gives one call each below. A second generation would raise the first count to 2.
        d.B_Visualiza->Press();
        EXPECT_TRUE(d.getNovoBoletoGerado());
        // The value choice is locked once the slip exists, since a different choice would no
        // longer match the slip already made.
        EXPECT_FALSE(d.rdgValorDocumento->isEnabled());
    });
    EXPECT_EQ(chamadas.gerar, 1);
    EXPECT_EQ(chamadas.imprimeGerado, 1);
}

// The agreement id on the title's collection species is what sends it down the online road, where
// the slip is included, turned into a PDF and printed by the three PlugBoleto routines while
// GerarBoleto stays untouched.
TEST_F(BoletoTitulo, AnOnlineTitleNeverGeneratesLocallyAndADotTitleIsNumberedFirst) {
    // Two statements in one call: the first makes the title's species an online one, the second
    // gives the title the dot that stands for a number not yet assigned.
    executaSql(std::string("UPDATE velmo_fin.especie_cobranca SET id_convenio_plugboleto = 'CONV-1' WHERE id_especie_cobranca = "
                           "(SELECT id_especie_cobranca FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = ") + kTitulo + ");"
               "UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = " + kTitulo);
    dialogo([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
        d.mmJustificativa->SetText("Registro do boleto online");
        d.B_Imprime->Press();
    });
    EXPECT_EQ(chamadas.gerar, 0);
    EXPECT_EQ(chamadas.inclui, 1);
    EXPECT_EQ(chamadas.pdf, 1);
    EXPECT_EQ(chamadas.imprimePlug, 1);
    const std::string numero =
        valorSql(std::string("SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = ") + kTitulo);
    // Both checks are needed: the dot must be gone, and it must not have been replaced by an empty
    // text.
    EXPECT_NE(numero, ".");
    EXPECT_FALSE(numero.empty());
    // Equality shows that the number was stored and loaded into the row before the inclusion
    // routine saw it. Numbering afterwards would leave the dot in the captured value.
    EXPECT_EQ(chamadas.numeroNaInclusao.toStdString(), numero);
}

TEST_F(BoletoTitulo, InTheListsRunAFailureOfTheSlipIsTheTitlesInconsistencyAndTheDialogCloses) {
    gera = false;
    bool aberto = true;
    // Built by hand instead of through `dialogo`, because one of the routes has to be replaced
    // between creating the form and showing it.
    auto* d = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr);
    d->Rotas = rotas();
    // The return type must be written out: the body only throws, so it would be deduced as void,
    // and such a lambda does not fit a function that returns bool.
    d->Rotas.GerarBoleto = [](slips::TF_eDocImpressaoBoleto&, const QString&, const QString&, int, const QDate&, const QString&) -> bool {
        throw rtl::Exception(QString::fromUtf8("Conta sem carteira cadastrada."));
    };
    d->setSequencialTitulo(std::stoll(kTitulo));
    d->ImpressaoBoletoPelaTelaTituloReceber = true;
    // Called after the list flag is set, in the same order as in `dialogo`.
    d->HabilitaDesabilitaComponentes(true);
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
        auto& b = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
        b.mmJustificativa->SetText("Boletos da lista");
        b.B_Imprime->Press();
        aberto = b.isVisible();
        // If the dialog wrongly stayed open, closing it lets ShowModal return, so the test fails
        // on its check and does not hang.
        if (aberto) b.Close();
    });
    d->ShowModal();
    d->Free();
    EXPECT_FALSE(aberto);
    // The exception's own text becomes the stored message, unchanged, so the list can tell the
    // user why this title was left out.
    EXPECT_EQ(valorSql(std::string("SELECT mensagem FROM velmo_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = ") + kTitulo),
              "Conta sem carteira cadastrada.");
}

TEST_F(BoletoTitulo, TheMailButtonFollowsTheCompanysSwitchAndQueuesTheNotice) {
    // With the company's switch as the demo leaves it, the button is hidden; this first opening
    // gives the second one something to differ from.
    dialogo([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) { EXPECT_FALSE(d.B_Envia->isVisible()); });
    // The switch is per company, so it is set for the company of this title, and the dialog is
    // opened again to pick it up.
    executaSql("UPDATE velmo_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = "
               "(SELECT codigo_empresa FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + std::string(kTitulo) + ")");
    dialogo([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
        EXPECT_TRUE(d.B_Envia->isVisible());
        // Nine characters, one short. The e-mail button makes the same length check as the others
        // but with its own message text.
        d.mmJustificativa->SetText("123456789");
        aviso("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
        d.B_Envia->Press();
        d.mmJustificativa->SetText("Envio por e-mail");
        aviso("Notificação de Envio de E-mail gerado com sucesso!");
        d.B_Envia->Press();
    });
    // Two presses but one generation: the refused press stopped before the slip routine. The
    // notice is queued after a generation with operation "N", not in place of it.
    EXPECT_EQ(chamadas.gerar, 1);
    EXPECT_EQ(chamadas.operacao, "N");
    EXPECT_EQ(chamadas.notificacao, 1);
}

TEST_F(BoletoTitulo, TheBankNumberErrorIsUndoneAloneAndTheCallersTransactionGoesOn) {
    // Without a bank the number cannot be worked out, which provokes the error inside
    // GeraNossoNumeroPlugBoleto.
    executaSql(std::string("UPDATE velmo_fin.titulo_receber SET codigo_banco = NULL, numero_titulo_banco = NULL "
                           "WHERE sequencial_titulo_receber = ") + kTitulo);
    auto& base = db();
    base.startTransaction();
    // A change to another title in the same transaction serves as the witness that the caller's
    // work survives.
    executaSql("UPDATE velmo_fin.titulo_receber SET observacao = 'antes' WHERE sequencial_titulo_receber = 9602");
    // The error must not leave the function either: an exception here would end the test before
    // the checks.
    receivables::GeraNossoNumeroPlugBoleto(std::stoll(kTitulo));
    EXPECT_TRUE(base.inTransaction());
    // After an error PostgreSQL refuses further statements until a rollback, so this read can
    // succeed only if the failure was undone to a savepoint. The value shows that the work done
    // before it was kept.
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9602"), "antes");
    base.rollback();
}

// The registration row's derived columns.
class RegistroPlugBoleto : public BoletoTitulo {
protected:
    // Runs the registration query afresh on each call, so changes made between two calls are seen.
    // `opcao` picks the value option, and the base date is today on the server at midnight.
    std::string coluna(const char* c, int opcao = 0) {
        platform::db::Sql s(QString::fromUtf8(receivables::BoletoTitulo_ParametrosPlugBoleto_SQL));
        auto& q = s.Bind("TITULO_RECEBER", kTitulo)
                      .Bind("OPCAO_VALOR", opcao)
                      .Bind("DATA_BASE", QDateTime(hojeNoServidor(), QTime(0, 0)))
                      .Bind("BANCO_COMPLETO", 1)
                      .Bind("SO_CO", 0)
                      .Open();
        EXPECT_FALSE(q.IsEmpty());
        // EXPECT_FALSE does not stop the function, so the empty result is tested again before a
        // field is read from it.
        return q.IsEmpty() ? std::string() : q.FieldByName(QString::fromLatin1(c)).AsString().toStdString();
    }
};

TEST_F(RegistroPlugBoleto, DocumentNumberInstalmentJulianDateRebateAndAddress) {
    const std::string t = kTitulo;
    // With 'P' on the bank the document number is the order's number, so the title is first linked
    // to an existing order.
    executaSql("UPDATE velmo_fin.banco SET numero_documento_boleto = 'P' WHERE codigo_banco = 237;"
               "UPDATE velmo_fin.relacionamento_titulo_receber SET sequencial_pedido = (SELECT min(sequencial_pedido) FROM velmo_ven.pedido) "
               "WHERE sequencial_titulo_receber = " + t);
    const std::string pedido = valorSql("SELECT p.numero_pedido FROM velmo_fin.relacionamento_titulo_receber r JOIN velmo_ven.pedido p "
                                        "ON p.sequencial_pedido = r.sequencial_pedido WHERE r.sequencial_titulo_receber = " + t);
    // An empty order number would let the two comparisons below agree on nothing, so the test
    // stops here.
    ASSERT_FALSE(pedido.empty());
    EXPECT_EQ(coluna("NUMERO_DOCUMENTO"), pedido);
    EXPECT_EQ(coluna("NUMERO_TITULO"), pedido);
    executaSql("UPDATE velmo_fin.banco SET numero_documento_boleto = 'N' WHERE codigo_banco = 237");
    const std::string nota = valorSql("SELECT n.nota_saida FROM velmo_fin.relacionamento_titulo_receber r JOIN velmo_mat.nota_saida n "
                                      "ON n.sequencial_nota_saida = r.sequencial_nota_saida WHERE r.sequencial_titulo_receber = " + t);
    // With 'N' the invoice number is used instead. The comparison is skipped when the title has no
    // linked invoice, as there is then nothing to compare with.
    if (!nota.empty()) EXPECT_EQ(coluna("NUMERO_DOCUMENTO"), nota);
    EXPECT_EQ(coluna("CODIGO_BANCO"), "237");

    executaSql("UPDATE velmo_fin.especie_cobranca SET impressao_vencimento_fat = NULL;"
               "UPDATE velmo_fin.titulo_receber SET data_vencimento = '2025-02-05' WHERE sequencial_titulo_receber = " + t);
    // 5 February is day 31 + 5 = 36 of the year, written with three digits as 036, followed by the
    // last digit of 2025, which gives 0365.
    EXPECT_EQ(coluna("VENCIMENTO_JULIANO"), "0365");
    EXPECT_EQ(coluna("DATA_VENCIMENTO_HSBC"), "050225");

    // Type 'A' instructions add to the rebate and 'S' ones subtract from it. The fourth
    // instruction is marked as not to be sent for bank 237, and its large value would be noticed
    // at once if it were counted.
    executaSql("INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento, tipo_modificacao) "
               "VALUES (9701, 'Abatimento A', 'A', 'N', 'A'), (9702, 'Abatimento B', 'A', 'N', 'A'), (9703, 'Desconto', 'A', 'N', 'S'), "
               "(9704, 'Nao vai', 'A', 'N', 'A');"
               "INSERT INTO velmo_fin.instrucao_banco (codigo_banco, codigo_instrucao, nao_enviar) VALUES (237, 9704, 1);"
               "INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) VALUES "
               "(" + t + ", 9701, '10,50'), (" + t + ", 9702, ' '), (" + t + ", 9703, '2,00'), (" + t + ", 9704, '99')");
    // 10,50 plus a blank complement counted as zero, minus 2,00, gives 8,5; the 99 is left out.
    // The decimal comma is read on the way in and written on the way out.
    EXPECT_EQ(coluna("DESCONTO_ABATIMENTO"), "8,5");

    // A billing street without a number is not used: the row falls back to the main address as a
    // whole and does not mix parts of the two.
    executaSql("UPDATE velmo_fin.cliente SET endereco = 'Rua Principal', numero = '10', endereco_cobranca = 'Rua Cobranca', "
               "numero_cobranca = NULL WHERE codigo_cliente = (SELECT codigo_cliente FROM velmo_fin.titulo_receber "
               "WHERE sequencial_titulo_receber = " + t + ")");
    EXPECT_EQ(coluna("ENDERECO"), "Rua Principal, 10");

    // The bank may already be there, hence the conflict clause; the title can then be moved to it.
    adminSql("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (756, 'Sicoob') ON CONFLICT DO NOTHING");
    executaSql("UPDATE velmo_fin.titulo_receber SET codigo_banco = 756 WHERE sequencial_titulo_receber = " + t);
    EXPECT_EQ(coluna("PARCELA"), "001");
    EXPECT_EQ(coluna("CODIGO_BANCO"), "756");
}

// The complementary-title dialog.
class BoletoComplementar : public BoletoTitulo {
protected:
    void SetUp() override {
        BoletoTitulo::SetUp();
        // The separator tells the suffix "01" from the base number "123". With no format set, the
        // next suffix is written without a leading zero.
        executaSql(std::string("UPDATE velmo_fin.parametros SET separador_sufixo_parcela = '-', formato_sufixo_parcela = NULL;"
                               "UPDATE velmo_fin.titulo_receber SET numero_titulo = '123-01', sequencial_conta_corrente = 4701 "
                               "WHERE sequencial_titulo_receber = ") + kTitulo);
    }
    void complementar(const std::function<void(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&)>& drive) {
        auto* d = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr);
        d->Rotas = rotas();
        // Loads the source title before the dialog is shown, so `drive` already finds the proposal
        // in the edits.
        d->Abre(std::stoll(kTitulo), "C");
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", [&](Form& f) {
            drive(static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f));
            f.Close();
        });
        d->ShowModal();
        d->Free();
    }
    // Copies the source row under a new key and the given number. The jsonb record overrides those
    // two columns and `.*` expands the rest in table order, so the statement needs no column list
    // and keeps up with changes to the table.
    void outroTitulo(const char* numero) {
        executaSql(std::string("INSERT INTO velmo_fin.titulo_receber SELECT (jsonb_populate_record(t, jsonb_build_object("
                               "'sequencial_titulo_receber', nextval('velmo_fin.sq_titulo_receber'), 'numero_titulo', '") + numero +
                   "'))).* FROM velmo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = " + kTitulo);
    }
};

TEST_F(BoletoComplementar, TheProposalIsTheNextFreeInstalmentAndAPastDueDateBecomesToday) {
    executaSql(std::string("UPDATE velmo_fin.titulo_receber SET data_vencimento = '2020-01-10' WHERE sequencial_titulo_receber = ") + kTitulo);
    complementar([&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& d) {
        // "123-01" is read as instalment 1, so the proposal is 2.
        EXPECT_EQ(d.edtTitulo->text(), "123-2");
        EXPECT_EQ(d.edtDataVencimento->Date(), hojeNoServidor());
        EXPECT_EQ(d.B_Gravar->Caption(), "&Gravar");
        // There is no new title yet, so nothing can be opened in detail or printed until Gravar
        // has run.
        EXPECT_FALSE(d.b_detalhe->isEnabled());
        EXPECT_FALSE(d.b_imprime->isEnabled());
    });
    outroTitulo("123-2");
    outroTitulo("123-3");
    // With 2 and 3 taken the proposal moves on to 4: taken numbers are skipped one after another.
    complementar([&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& d) { EXPECT_EQ(d.edtTitulo->text(), "123-4"); });
}

// The same button generates and undoes, and its caption tells which comes next. Undoing asks first
// and is then refused if the new title already has a printed slip.
TEST_F(BoletoComplementar, GeneratingAndUndoingWhileTheNewTitleHasNoSlip) {
    // Declared outside the handler because the last check needs the key after the dialog is gone.
    std::string chave;
    complementar([&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& d) {
        // The scripted text stops before the key, which is not known yet; the full message is
        // compared with the stored key further down.
        script.Expect("MessageDlg", QString::fromUtf8("Conversão realizada com sucesso! Gerado a Chave "), int(mrOk));
        d.B_Gravar->Press();
        EXPECT_EQ(d.B_Gravar->Caption(), "&Desfazer");
        EXPECT_TRUE(d.b_detalhe->isEnabled());
        chave = valorSql(std::string("SELECT sequencial_titulo_destino FROM velmo_fin.item_conversao_receber WHERE sequencial_titulo_origem = ") +
                         kTitulo);
        ASSERT_FALSE(chave.empty());
        EXPECT_TRUE(script.shown.back().text.endsWith(QString::fromStdString(chave)));
        EXPECT_EQ(valorSql("SELECT numero_titulo FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave), "123-2");

        adminSql("INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, boleto_impresso) VALUES (" + chave + ", decode('25504446', 'hex'))");
        // The question comes first and the refusal follows the Yes, so the two boxes are scripted
        // in that order.
        script.Expect("MessageDlg", QString::fromUtf8("Deseja realmente desfazer a Conversão do Título?"), int(mrYes));
        script.Expect("MessageDlg", QString::fromUtf8("Operação não permitida o boleto já foi impresso!"), int(mrOk));
        d.B_Gravar->Press();
        // The caption still offers to undo, because the refused attempt left the conversion in
        // place.
        EXPECT_EQ(d.B_Gravar->Caption(), "&Desfazer");

        adminSql("DELETE FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = " + chave);
        script.Expect("MessageDlg", QString::fromUtf8("Deseja realmente desfazer a Conversão do Título?"), int(mrYes));
        script.Expect("MessageDlg", QString::fromUtf8("Conversão desfeita com sucesso!"), int(mrOk));
        d.B_Gravar->Press();
        EXPECT_EQ(d.B_Gravar->Caption(), "&Gravar");
        EXPECT_FALSE(d.b_imprime->isEnabled());
    });
    // Undoing deletes the new title itself, not just the conversion that points to it.
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave), "0");
}

TEST_F(BoletoComplementar, PrintingTheNewTitleWithoutASlipOpensTheSlipDialogOnItsFaceValue) {
    executaSql("UPDATE velmo_ven.parametros SET desconto_abatimento_boleto = 1 WHERE codigo_empresa = 1");
    // Printing is tried on an approved pair of collection species and account. The demo may
    // already hold that pair, so an existing row is updated instead.
    adminSql("INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (1, 4701, 1) "
             "ON CONFLICT (id_especie_cobranca, sequencial_conta_corrente) DO UPDATE SET homologado = 1");
    bool aberto = false;
    complementar([&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& d) {
        script.Expect("MessageDlg", QString::fromUtf8("Conversão realizada com sucesso!"), int(mrOk));
        d.B_Gravar->Press();
        // Scripted inside the outer dialog's handler because the slip dialog opens on top of it,
        // during the press on b_imprime.
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
            auto& b = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
            aberto = true;
            // The value choice is locked and the base date left empty: the slip is for the title's
            // face value.
            EXPECT_FALSE(b.rdgValorDocumento->isEnabled());
            EXPECT_FALSE(b.edtDataBase->Date().isValid());
            // The slip dialog must receive the new title, the destination of the conversion, and
            // not the source the outer dialog was opened on.
            EXPECT_EQ(b.SequencialTitulo, std::stoll(valorSql(std::string("SELECT sequencial_titulo_destino FROM velmo_fin.item_conversao_receber "
                                                                          "WHERE sequencial_titulo_origem = ") + kTitulo)));
            b.Close();
        });
        d.b_imprime->Press();
    });
    EXPECT_TRUE(aberto);
}

TEST_F(BoletoComplementar, ACollectionSpeciesOfTypeCOWithoutCorrespondentFillsAndLocksTheBank) {
    // The title's correspondent bank and account are cleared because the filling under test
    // applies to a title without one.
    executaSql("UPDATE velmo_fin.especie_cobranca SET tipo = 'CO', codigo_banco = 341 WHERE id_especie_cobranca = 1;"
               "UPDATE velmo_fin.titulo_receber SET banco_correspondente = NULL, seq_conta_correspondente = NULL "
               "WHERE sequencial_titulo_receber = " + std::string(kTitulo));
    complementar([&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& d) {
        d.edtEspecieCobranca->setText("1");
        // Setting the text does not move the focus, so the exit handler that looks up the species
        // is called directly.
        d.edtEspecieCobrancaExit();
        EXPECT_EQ(d.edtBanco->text(), "341");
        // The edit and its search button are locked together; otherwise the bank could still be
        // changed through the search.
        EXPECT_FALSE(d.edtBanco->isEnabled());
        EXPECT_FALSE(d.btnBanco->isEnabled());
        EXPECT_TRUE(d.lblBanco->Caption().contains(QString::fromUtf8("Itaú")));
    });
}

}  // namespace

namespace {

// The demo's source title proposes its next instalment on its own account.
TEST_F(BoletoComplementar, TheDemoTitleProposesItsNextInstalment) {
    // Opened by hand, since the helper is tied to the other title and to the "C" mode. No routes
    // are set, as the test reads the proposal and presses nothing.
    auto* d = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr);
    d->Abre(9612, "S");
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", [&](Form& f) {
        auto& c = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f);
        EXPECT_EQ(c.edtTitulo->text(), "D9612-2");
        EXPECT_EQ(c.edtBanco->text(), "237");
        EXPECT_EQ(c.edtContaCorrente->text(), "45120");
        f.Close();
    });
    d->ShowModal();
    d->Free();
}

}  // namespace
