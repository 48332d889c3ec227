// The slip of one title laid out in the slip component from the slip query's real row: bank,
// wallet, beneficiary code, amounts, instructions and their eight lines, the reset between
// titles, the COM slip route and the whole assembly with its approval check and PIX charge.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "DadosBoletoFixture.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/Ajuste.h"
#include "fixtures/FakePix.h"
#include "fixtures/PdfTexto.h"
#include "fixtures/TesteBanco.h"
#include "platform/boleto/Pix.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/db/Sql.h"
#include "slips/U_CobreBemX.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_MontagemBoleto.h"

using platform::boleto::Titulo;
using platform::ui::DialogScript;
using platform::ui::Form;
using platform::ui::ScopedDialogScript;
using rtl::Decimal;
using slips::TF_eDocImpressaoBoleto;

namespace {

// Banks 107, 741, 33, 399 and 453 on the fixture's account, and company 1.
const char* const kBancosMontagem =
    "INSERT INTO velmo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto, numero_boleto, "
    "  codigo_empresa_banco, digito_empresa_banco) VALUES "
    "  (107, 'Banco BBM', 4701, 'B', 0, '7654321', '9'), (741, 'Banco Ribeirão Preto', 4701, 'B', 0, '7654321', '9'), "
    "  (33, 'Banco Santander', 4701, 'B', 0, '1234567', '9'), (399, 'HSBC', 4701, 'B', 0, '7654321', '9'), "
    "  (453, 'Banco Rural', 4701, 'B', 0, '7654321', '9');"
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, cep) VALUES (1, 'Matriz', '11.222.333/0001-81', '85800-000');";

// Runs in one of two modes. By default the test sits in the base's transaction, which is what
// makes savepoints possible; with false it connects to a cloned database. nome holds the clone's
// name and doubles as the mode flag in TearDown: empty means the base cleans up, otherwise the
// clone is dropped.
class MontagemBoleto : public testdb::TesteBanco {
protected:
    explicit MontagemBoleto(bool transacao = true) : TesteBanco(transacao), comTransacao_(transacao) {}
    void SetUp() override {
        if (comTransacao_) {
            TesteBanco::SetUp();
        } else {
            // The whole assembly commits its slip number: a database of its own.
            nome = conectaClone("t_montagem_boleto_");
        }
        // The database object works on the test's own connection instead of opening one, so the
        // code under test sees rows the test has not committed.
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        executaSql(boletoteste::kDadosBoleto);
        executaSql(kBancosMontagem);
        servico = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    void TearDown() override {
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        // The order matters: the form goes first, then the database object, before the connection
        // it borrowed is closed. The clone comes last, since PostgreSQL does not drop a database
        // that still has sessions.
        if (servico) servico->Free();
        db.reset();
        if (nome.empty()) {
            TesteBanco::TearDown();
        } else {
            desconecta();
            testdb::dropClone(nome);
        }
    }
    void abre(int titulo, int opcaoValor) {
        // List 10 is replaced, not extended, so the query holds the title asked for. An update
        // made by SQL needs a new call of abre() to reach the row. ASSERT_TRUE ends just this
        // function: on a missing title the calling test goes on.
        velmo::LimpaClausulaIn(10);
        velmo::InsereClausulaIn(10, titulo);
        servico->AbreConsultaBoletos(false, QStringLiteral("M"), opcaoValor, QDateTime(QDate(2026, 12, 11), QTime()));
        ASSERT_TRUE(servico->Q_Impressao_Boleto_Laser->Locate("SEQUENCIAL_TITULO_RECEBER", titulo));
    }
    // Lays title 4721 out in t under the method, interest rule, value option and observation.
    slips::BoletoMontado preenche(Titulo& t, const QString& metodo = {}, const QString& mora = {}, int opcaoValor = 0,
                                  const QVariant& observacao = {}) {
        abre(4721, opcaoValor);
        slips::ContextoMontagemBoleto ctx;
        ctx.Metodo_Faturamento = metodo;
        ctx.Calculo_Mora = mora;
        ctx.OpcaoValor = opcaoValor;
        slips::BoletoMontado saida;
        slips::ObservacaoBanco obs{observacao, 0};
        // t belongs to the caller and is filled in place. When the bank's layout refuses the slip,
        // the exception skips the return, so the caller keeps a filled t and gets no
        // BoletoMontado. The callback fills the placeholders of an observation through the form,
        // under the same value option as the query.
        slips::PreencheTituloBoleto(
            *servico->Q_Impressao_Boleto_Laser, ctx, QStringLiteral("41"), {}, obs,
            [&](const QString& texto, int gerar) { return servico->SubstituiObservacao(texto, gerar, opcaoValor); }, servico->Observacao, t,
            saida);
        return saida;
    }
    TF_eDocImpressaoBoleto* servico = nullptr;
    DialogScript script;
    std::unique_ptr<platform::db::Database> db;
    std::string nome;
    bool comTransacao_;
};

// The tests on this class commit through MontaBoleto or the form's print, so they run on the clone
// and cannot count on a rollback between their cases.
class MontagemBoletoCompleta : public MontagemBoleto {
protected:
    MontagemBoletoCompleta() : MontagemBoleto(false) {}
};

TEST_F(MontagemBoleto, TheTitlesRowGivesTheSlipOfItsBankAndMethod) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* metodo;
        // Under METODO_C the stored daily interest counts as a percentage of the amount: 1000.00
        // with 0.033 gives 0.33. With the rule empty, the stored 0.033 goes through unchanged.
        const char* mora;
        int opcaoValor;
        std::function<void(const Titulo&, const slips::BoletoMontado&)> confere;
        // Bank 33 shows both sides: the 7-character code is taken as it is, while 12345678 becomes
        // 012345678 and is refused for its nine digits. The code is still set on the title, so
        // confere can read it.
        const char* erro = nullptr;  // the bank's layout refuses the slip as laid out
    };
    const QString multaH = QStringLiteral("Após o vencimento cobrar R$2,00 diários, referentes a mora.");
    const QString bbm = QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    const Caso casos[] = {
        {"107 as 237, its fine sentence with the title's fine amount", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 107",
         "METODO_H", "", 0,
         [&](const Titulo& t, const slips::BoletoMontado& s) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Instrucoes, QStringList({multaH, bbm}));
             EXPECT_EQ(t.EspecieDocumento, platform::boleto::EspecieDocumento::Fatura);
             // The bank's sentence is longer than a line and is cut at 70 characters, with the
             // rest not carried to the next line. Unused lines stay as empty texts, so the list
             // keeps its length of eight.
             EXPECT_EQ(s.LinhasInstrucao, QStringList({multaH, bbm.left(70), "", "", "", "", "", ""}));
             EXPECT_EQ(s.LinhaDigitavel.size(), 47);
         }},
        {"741 as 237 with wallet 19", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 741", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Carteira, "19");
         }},
        {"33 with a 7-character code", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 33", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Cedente.CodigoCedente, "1234567"); }},
        {"33 with an 8-character code",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 33; UPDATE velmo_fin.banco SET codigo_empresa_banco = '12345678' "
         "WHERE codigo_banco = 33",
         "", "", 0, [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Cedente.CodigoCedente, "012345678"); },
         "O campo Código do Beneficiário (012345678) tem mais de 7 dígitos."},
        {"399 registered", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 399", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Carteira, "CSB"); }},
        {"399 not registered",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 399; UPDATE velmo_fin.especie_cobranca SET cobranca_registrada = 0", "", "",
         0, [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Carteira, "CNR"); }},
        {"453 with its contract",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 453; UPDATE velmo_fin.carteira SET carteira_impressao = NULL;"
         "UPDATE velmo_fin.conta_corrente SET identificacao_empresa_cobranca = '0000AB1234567X'",
         "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             // The contract comes by position from 0000AB1234567X: four characters skipped, two
             // for the type, seven for the number and one for the digit. The wallet comes out as
             // CS-46 with carteira_impressao set to NULL.
             EXPECT_EQ(t.Carteira, "CS-46");
             EXPECT_EQ(t.Cedente.ContaBancaria.TipoContrato, "AB");
             EXPECT_EQ(t.Cedente.ContaBancaria.NumeroContrato, "1234567");
             EXPECT_EQ(t.Cedente.ContaBancaria.DigitoContrato, "X");
         }},
        {"option 2 drops discount, interest and the fine sentence",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 107, desconto = 10, data_desconto = '2026-11-20'", "METODO_H", "", 2,
         [&](const Titulo& t, const slips::BoletoMontado&) {
             // The update gives the title a discount of 10, and METODO_H would bring the fine
             // sentence, yet under option 2 the amounts are zero and the sentence is gone. The two
             // closing lines tell the payer that the amount is already updated. The bank's own
             // sentence stays.
             EXPECT_EQ(t.ValorAbatimento, Decimal());
             EXPECT_EQ(t.ValorDesconto, Decimal());
             EXPECT_EQ(t.ValorMoraJuros, Decimal());
             EXPECT_EQ(t.Instrucoes,
                       QStringList({bbm, "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
                                    "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."}));
         }},
        {"METODO_B company 1 at 300.00", "UPDATE velmo_fin.titulo_receber SET codigo_empresa_local = 1, valor = 300.00", "METODO_B", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             // The protest term turns on the amount, and 300.00 itself belongs to the longer side:
             // 20 days there, 05 days at 300.01. value(1) gives an empty text when the list is
             // shorter, so a missing line fails the comparison instead of stopping the program.
             EXPECT_EQ(t.Instrucoes.value(1), "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
         }},
        {"METODO_B company 1 at 300.01", "UPDATE velmo_fin.titulo_receber SET codigo_empresa_local = 1, valor = 300.01", "METODO_B", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             EXPECT_EQ(t.Instrucoes.value(1), "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");
         }},
        {"interest METODO_C", "UPDATE velmo_fin.titulo_receber SET valor = 1000.00, mora_diaria = 0.033", "", "METODO_C", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.ValorMoraJuros, Decimal::fromString(u"0.33")); }},
        {"interest as stored", "UPDATE velmo_fin.titulo_receber SET valor = 1000.00, mora_diaria = 0.033", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.ValorMoraJuros, Decimal::fromString(u"0.033")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The savepoint lets the cases share one transaction: each starts from the fixture's rows,
        // whatever the one before changed.
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        Titulo t;
        slips::BoletoMontado saida;
        // Both directions are checked. A slip that should have been refused fails on the line
        // after the layout; a refusal nobody expected is compared with an empty text and fails in
        // the handler.
        try {
            saida = preenche(t, QString::fromLatin1(c.metodo), QString::fromLatin1(c.mora), c.opcaoValor);
            EXPECT_EQ(c.erro, nullptr);
        } catch (const platform::boleto::ErroBoleto& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.erro ? c.erro : ""));
        }
        // After a refusal saida is still empty, so a case with erro can check t alone.
        c.confere(t, saida);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(MontagemBoleto, AnObservationGivesTheLinesUpToItsFullStops) {
    Titulo t;
    auto saida = preenche(t, {}, {}, 0, QStringLiteral("Pague. Depois"));
    // A line ends at a full stop, and text after the last one is left out: Depois has none and is
    // missing from the lines, though t.Instrucoes keeps the full observation. Without a full stop
    // the eight lines are empty. Line breaks and blanks between sentences are dropped.
    EXPECT_EQ(saida.LinhasInstrucao, QStringList({"Pague.", "", "", "", "", "", "", ""}));
    EXPECT_EQ(t.Instrucoes, QStringList({"  ", "Pague. Depois"}));
    EXPECT_EQ(slips::LinhasInstrucaoBoleto(QStringLiteral("Sem ponto"), {}), QStringList({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(slips::LinhasInstrucaoBoleto(QStringLiteral("Um.\r\nDois. Três."), {}),
              QStringList({"Um.", "Dois.", "Três.", "", "", "", "", ""}));
}

TEST_F(MontagemBoleto, NothingOfThePreviousTitleStays) {
    executaSql("UPDATE velmo_fin.conta_corrente SET imprime_sacador_avalista = 1, sacador_avalista = 'Avalista SA', "
               "cpf_cnpj_avalista = '12.345.678/0001-95', imprime_endereco_cedente = 1");
    Titulo t;
    preenche(t);
    EXPECT_EQ(t.SacadoAvalista.Nome, "Avalista SA");
    EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "12345678000195");
    EXPECT_FALSE(t.Cedente.EnderecoCedente.isEmpty());
    // The guarantor's name and number stay stored; just the flags are cleared. The same Titulo is
    // filled again, as in a run over several titles, so a layout that set these fields only when
    // the flag is on would print the previous guarantor.
    executaSql("UPDATE velmo_fin.conta_corrente SET imprime_sacador_avalista = 0, imprime_endereco_cedente = 0");
    preenche(t);
    EXPECT_EQ(t.SacadoAvalista.Nome, "");
    EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "");
    EXPECT_EQ(t.Cedente.EnderecoCedente, "");
}

// Every slip the component prints, as the PDF the printer would get.
struct Impressora {
    // The print destination is one global callback, and this one captures the object, which must
    // therefore stay where it is. A second one alive at the same time would take over the output.
    // The destructor sets an empty destination, so the callback does not outlive the lists it
    // writes to.
    Impressora() {
        platform::boleto::DefineDestinoImpressao([this](const QByteArray& pdf, bool previa) {
            pdfs << pdf;
            previas << previa;
        });
    }
    ~Impressora() { platform::boleto::DefineDestinoImpressao({}); }
    QString texto(int i) const {
        // The text reader takes a file name, so the PDF goes through a temporary file; the flush
        // is needed because the file is read while f is still open. An index out of range gives an
        // empty PDF, since value() does not fail.
        QTemporaryFile f;
        f.open();
        f.write(pdfs.value(i));
        f.flush();
        return testpdf::textoDoPdf(f.fileName());
    }
    // pdfs and previas grow together, one entry per slip. A test that clears pdfs alone breaks the
    // match of their indexes and has to read previas from its end.
    QList<QByteArray> pdfs;
    QList<bool> previas;
};

// The COM route's account and document from the title's row, with the rules of its members.
TEST_F(MontagemBoleto, TheComRouteFillsTheAccountAndTheDocumentByItsRules) {
    abre(4721, 0);
    auto& q = *servico->Q_Impressao_Boleto_Laser;
    const struct {
        // With or without its closing slash, the stored folder gives the same path, to which the
        // logo's file name is joined directly.
        const char* pasta;
        const char* imagens;
    } pastas[] = {{"/srv/velmo/imagens", "/srv/velmo/imagens/"}, {"/srv/velmo/imagens/", "/srv/velmo/imagens/"}};
    for (const auto& c : pastas) {
        // The second round meets the row the first inserted, and ON CONFLICT turns the insert into
        // an update.
        executaSql((std::string("INSERT INTO velmo_fin.parametros (codigo_empresa, caminho_imagens_cobrebemx) VALUES (4701, '") + c.pasta +
                    "') ON CONFLICT (codigo_empresa) DO UPDATE SET caminho_imagens_cobrebemx = EXCLUDED.caminho_imagens_cobrebemx")
                       .c_str());
        platform::db::Sql p(QStringLiteral("SELECT imprime_comprovante_entrega AS IMPRIME_COMPROVANTE_ENTREGA, "
                                       "caminho_imagens_cobrebemx AS CAMINHO_IMAGENS_COBREBEMX FROM velmo_fin.parametros"));
        slips::ContaCorrenteCobreBemX conta;
        slips::ConfiguraContaCobreBemX(q, {QStringLiteral("1234"), QStringLiteral("5")}, &p.Open(), conta);
        const auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
        EXPECT_EQ(impresso.CaminhoImagensCodigoBarras, c.imagens);
        EXPECT_EQ(impresso.ArquivoLogotipo, QString::fromLatin1(c.imagens) + "BannerCBX.gif");
        EXPECT_EQ(conta.CodigoAgencia, "1234-5");
        EXPECT_EQ(conta.NumeroContaCorrente, "12345-6");
        EXPECT_TRUE(conta.PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario.isEmpty());
        EXPECT_TRUE(conta.PadroesBoleto.PadroesBoletoEmail.SMTP.Senha.isEmpty());
    }

    // For this title a bank with a template gets PadraoReciboPersonalizado, and one without gets
    // CarnetReciboTopo. The second row also sets the customer's tipo_pessoa to F, which moves the
    // number from the CNPJ field to the CPF field.
    const struct {
        const char* sql;
        const char* numero;
        const char* leiaute;
        bool cpf;
    } documentos[] = {
        {"UPDATE velmo_fin.banco SET html_boleto_cobrebemx = '<html>recibo</html>' WHERE codigo_banco = 237", "41",
         "PadraoReciboPersonalizado", false},
        {"UPDATE velmo_fin.banco SET html_boleto_cobrebemx = NULL; UPDATE velmo_fin.cliente SET tipo_pessoa = 'F', cgc = '123.456.789-09'",
         "42", "CarnetReciboTopo", true},
    };
    for (const auto& c : documentos) {
        SCOPED_TRACE(c.leiaute);
        executaSql(c.sql);
        abre(4721, 0);
        slips::ContaCorrenteCobreBemX conta;
        // ConfiguraContaCobreBemX is not called on this account, so the bank code is set by hand
        // before the document is filled.
        conta.CodigoBanco = QStringLiteral("237");
        slips::PreencheDocumentoCobreBemX(q, {}, {nullptr, nullptr, QStringLiteral("METODO_C"), {}, QString::fromLatin1(c.numero), "Obs"}, conta);
        EXPECT_EQ(conta.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, c.leiaute);
        ASSERT_EQ(conta.DocumentosCobranca.size(), 1);
        const auto& d = conta.DocumentosCobranca[0];
        EXPECT_EQ(d.CPFSacado.isEmpty(), !c.cpf);
        EXPECT_EQ(d.CNPJSacado.isEmpty(), c.cpf);
        EXPECT_EQ(d.PercentualJurosDiaAtraso, Decimal::fromString(u"0.10"));  // kept under "METODO_C"
        EXPECT_TRUE(d.CalculaDacNossoNumero);
        EXPECT_EQ(d.PadroesBoleto.InstrucoesCaixa, "Obs");
        EXPECT_EQ(d.ControleProcessamentoDocumento.EnviaEmail, 0);
    }
}

TEST_F(MontagemBoleto, TheComRouteStopsWithoutImageFolderOrSlipNumber) {
    abre(4721, 0);
    auto& q = *servico->Q_Impressao_Boleto_Laser;
    slips::ContaCorrenteCobreBemX conta;
    conta.CodigoBanco = QStringLiteral("237");
    const struct {
        // The first call has no financial parameters at all, so there is no image folder. A slip
        // number made of zeros is refused just like an empty one, and the message quotes the
        // number received in its brackets. A call that returns without an error counts as a
        // failure.
        std::function<void()> chama;
        const char* mensagem;
    } casos[] = {
        {[&] { slips::ConfiguraContaCobreBemX(q, {}, nullptr, conta); },
         "É necessário informar o caminho das imagens nos Parâmetros Financeiro! "},
        {[&] { slips::PreencheDocumentoCobreBemX(q, {}, {nullptr, nullptr, {}, {}, QStringLiteral("0000000"), {}}, conta); },
         "Nosso Número em branco ou Inválido (0000000)"},
        {[&] { slips::PreencheDocumentoCobreBemX(q, {}, {nullptr, nullptr, {}, {}, QString(), {}}, conta); },
         "Nosso Número em branco ou Inválido ()"},
    };
    for (const auto& c : casos) {
        try {
            c.chama();
            ADD_FAILURE() << "no error for " << c.mensagem;
        } catch (const slips::ErroCobreBemX& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

// A COM-route slip of a bank 001 or 756 account carries the bar code the slip assembly gives the
// same title, and the bank's HTML receipt template prints with its placeholders filled (read
// back from the PDF); a template without text prints the standard receipt, and the clerk is told.
TEST_F(MontagemBoleto, TheComRoutesSlipHasTheAssemblysBarCodeAndTheTemplatesTexts) {
    executaSql("INSERT INTO velmo_fin.parametros (codigo_empresa, caminho_imagens_cobrebemx) VALUES (4701, '/srv/velmo/imagens');"
               "INSERT INTO velmo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto, numero_boleto, "
               "  codigo_empresa_banco, digito_empresa_banco, html_boleto_cobrebemx) VALUES "
               "  (1, 'Banco do Brasil', 4701, 'B', 0, '1234567', '0', "
               "   '<p>Recibo BB de {{NomeSacado}}</p><p>Documento {{NumeroDocumento}} vence {{DataVencimento}}</p>'), "
               "  (756, 'Sicoob', 4701, 'B', 0, '123456', '7', "
               "   '<p>Recibo Sicoob de {{NomeSacado}}</p><p>Documento {{NumeroDocumento}} vence {{DataVencimento}}</p>');"
               "UPDATE velmo_fin.conta_corrente SET codigo_cedente = '123456', digito_cedente = '7', codigo_empresa_banco = '1234567' WHERE sequencial_conta_corrente = 4701");
    platform::db::Sql p(QStringLiteral("SELECT imprime_comprovante_entrega AS IMPRIME_COMPROVANTE_ENTREGA, "
                                       "caminho_imagens_cobrebemx AS CAMINHO_IMAGENS_COBREBEMX FROM velmo_fin.parametros"));
    auto& financeiro = p.Open();
    const slips::AgenciaBoleto agencia{QStringLiteral("1234"), QStringLiteral("5")};
    // Cuts the 47 digits the way they are printed: 5.5, 5.6 and 5.6 for the three fields, 1 for
    // the general check digit and the last 14 as they stand: 5+5+5+6+5+6+1+14 = 47.
    const auto formatada = [](const QString& l) {
        return l.mid(0, 5) + u'.' + l.mid(5, 5) + u' ' + l.mid(10, 5) + u'.' + l.mid(15, 6) + u' ' + l.mid(21, 5) + u'.' + l.mid(26, 6) +
               u' ' + l.mid(32, 1) + u' ' + l.mid(33);
    };
    for (const char* banco : {"1", "756"}) {
        SCOPED_TRACE(banco);
        // The flag is off first, so the title is one of the slip assembly; its bar code then
        // serves as the reference for the COM route below.
        executaSql((std::string("UPDATE velmo_fin.titulo_receber SET codigo_banco = ") + banco +
                    " WHERE sequencial_titulo_receber = 4721; UPDATE velmo_fin.conta_corrente SET utiliza_cobrebemx = 0")
                       .c_str());
        // The assembly's slip of the title, as an account of the slip component.
        Titulo montado;
        slips::BoletoMontado saida;
        slips::FlagsObservacao flags;
        abre(4721, 0);
        slips::ContextoMontagemBoleto ctx;
        ctx.ParametrosFinanceiro = &financeiro;
        slips::PreencheTituloBoleto(*servico->Q_Impressao_Boleto_Laser, ctx, QStringLiteral("41"), agencia, {}, {}, flags, montado, saida);
        // The bar code is kept in a value of its own before the query is reopened for the second
        // route. Its 44 digits start with the bank in three places, so bank 1 reads 001.
        const auto barra = montado.CodigoBarra();
        ASSERT_EQ(barra.Codigo.size(), 44);
        EXPECT_EQ(barra.Codigo.left(3), QString::fromLatin1(banco).rightJustified(3, u'0'));

        // The same title of a COM-route account.
        executaSql("UPDATE velmo_fin.conta_corrente SET utiliza_cobrebemx = 1");
        abre(4721, 0);
        Impressora impressora;
        // Goes in empty; the route creates the account and leaves it to the caller, who can then
        // look at the document that was printed.
        std::unique_ptr<slips::ContaCorrenteCobreBemX> cobreBemX;
        slips::EntradaCobreBemX entrada{&financeiro, nullptr, {}, {}, QStringLiteral("41"), QStringLiteral("Não receber após o vencimento.")};
        // Both routes get the same context, agency and number 41, so the two bar codes have to be
        // equal.
        entrada.Contexto = ctx;
        slips::ImprimeBoletoCobreBemX(*servico->Q_Impressao_Boleto_Laser, agencia, entrada, cobreBemX);
        ASSERT_EQ(cobreBemX->DocumentosCobranca.size(), 1);
        EXPECT_EQ(cobreBemX->DocumentosCobranca[0].Titulo.CodigoBarra().Codigo, barra.Codigo);
        ASSERT_EQ(impressora.pdfs.size(), 1);
        const QString texto = impressora.texto(0);
        EXPECT_NE(texto.indexOf(formatada(barra.LinhaDigitavel)), -1) << texto.toStdString();
        EXPECT_NE(texto.indexOf(QStringLiteral("de Mercado Boleto Ltda")), -1) << texto.toStdString();
        EXPECT_NE(texto.indexOf(QStringLiteral("Documento 5001-1 vence 01/12/2026")), -1) << texto.toStdString();
        EXPECT_NE(texto.indexOf(QStringLiteral("Não receber após o vencimento.")), -1) << texto.toStdString();
    }

    // A template without text: the standard receipt, said to the clerk.
    executaSql("UPDATE velmo_fin.banco SET html_boleto_cobrebemx = '<p>   </p>' WHERE codigo_banco = 756");
    // Relies on where the loop ended: title 4721 is on bank 756 and its account on the COM route,
    // so just the template has to change. Blanks inside a paragraph count as no text.
    abre(4721, 0);
    script.Expect("MessageDlg",
                  "O modelo HTML do recibo do banco 756 não pôde ser montado (sem texto ou maior que o espaço do recibo); "
                  "o boleto do documento 5001-1 foi impresso no leiaute padrão.",
                  int(platform::ui::mrOk));
    ScopedDialogScript s(script);
    Impressora impressora;
    std::unique_ptr<slips::ContaCorrenteCobreBemX> cobreBemX;
    slips::EntradaCobreBemX entrada{&financeiro, nullptr, {}, {}, QStringLiteral("41"), {}};
    slips::ImprimeBoletoCobreBemX(*servico->Q_Impressao_Boleto_Laser, agencia, entrada, cobreBemX);
    ASSERT_EQ(impressora.pdfs.size(), 1);
    EXPECT_EQ(impressora.texto(0).indexOf(QStringLiteral("Recibo Sicoob")), -1);
}

// A title of a COM-route account prints through the route (after its number) and the next
// title of the run is assembled as usual; the logo of the image folder prints when present.
TEST_F(MontagemBoletoCompleta, AComRouteTitlePrintsThroughTheRouteAndTheNextTitleFollows) {
    QTemporaryDir pasta;
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The file holds PNG data under the name the route looks for, since Qt reads GIF but does not
    // write it.
    ASSERT_TRUE(logo.save(pasta.filePath("BannerCBX.gif"), "PNG"));
    // Title 4721 alone moves to account 4702, which uses the COM route; 4723 stays on the ordinary
    // account, so one run meets both.
    executaSql(("INSERT INTO velmo_fin.parametros (codigo_empresa, caminho_imagens_cobrebemx) VALUES (4701, '" + pasta.path().toStdString() +
                "');"
                "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, numero_boleto, utiliza_cobrebemx, "
                "  sequencial_agencia) VALUES (4702, '777', '1', 'Cobrança COM', 0, 1, 4701);"
                "UPDATE velmo_fin.titulo_receber SET sequencial_conta_corrente = 4702 WHERE sequencial_titulo_receber = 4721")
                   .c_str());
    Impressora impressora;
    platform::db::Sql p(QStringLiteral("SELECT imprime_comprovante_entrega AS IMPRIME_COMPROVANTE_ENTREGA, "
                                       "caminho_imagens_cobrebemx AS CAMINHO_IMAGENS_COBREBEMX FROM velmo_fin.parametros"));
    slips::ContextoMontagemBoleto ctx;
    ctx.ParametrosFinanceiro = &p.Open();
    Titulo t;
    abre(4721, 0);
    const auto com = slips::MontaBoleto(*servico, ctx, t, {}, nullptr);
    // The route has printed the slip itself, so no file path comes back and ImpressoCobreBemX
    // tells the caller why. The number is stored on the title all the same.
    EXPECT_TRUE(com.ImpressoCobreBemX);
    EXPECT_TRUE(com.CaminhoPdf.isEmpty());
    EXPECT_EQ(valorSql("SELECT CAST(numero_titulo_banco AS varchar) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721"),
              com.NossoNumero.toStdString());
    ASSERT_EQ(impressora.pdfs.size(), 1);
    EXPECT_FALSE(impressora.previas[0]);
    // An image in a PDF is an object of subtype Image, and its dictionary stays readable in the
    // raw bytes even when its data is compressed.
    EXPECT_NE(impressora.pdfs[0].indexOf("/Image"), -1) << "the logo did not print";
    const QString texto = impressora.texto(0);
    EXPECT_NE(texto.indexOf("Mercado Boleto Ltda"), -1) << texto.toStdString();

    abre(4723, 0);
    const auto laser = slips::MontaBoleto(*servico, ctx, t, {}, nullptr);
    EXPECT_FALSE(laser.ImpressoCobreBemX);
    EXPECT_TRUE(QFileInfo::exists(laser.CaminhoPdf));
    QFile::remove(laser.CaminhoPdf);
    // The second slip became a file and did not go through the print destination, so the count is
    // still one.
    EXPECT_EQ(impressora.pdfs.size(), 1);
}

TEST_F(MontagemBoleto, ThePixSettingsExpireByTheDueDateAndReviseTheStoredCharge) {
    executaSql("UPDATE velmo_fin.titulo_receber SET qr_code_id_tx = 'tx4721', qr_code_id_location = '77' "
               "WHERE sequencial_titulo_receber = 4721");
    Titulo t;
    preenche(t);
    slips::ParametrosPix pix;
    pix.Gerar = 1;
    pix.ChavePIX = QStringLiteral("11222333000181");
    // Title 4721 falls due on 1 December 2026. Past due, the charge gets one day (86400 seconds);
    // on the due day it gets two; two days before, it gets three.
    const struct {
        QDateTime agora;
        qint64 expiracao;
    } casos[] = {
        {QDateTime(QDate(2026, 12, 2), QTime(10, 0)), 86400},   // due yesterday
        {QDateTime(QDate(2026, 12, 1), QTime(10, 0)), 172800},  // due today
        {QDateTime(QDate(2026, 11, 29), QTime(10, 0)), 259200},
    };
    for (const auto& c : casos) {
        slips::PreenchePixBoleto(*servico->Q_Impressao_Boleto_Laser, pix, c.agora, t);
        EXPECT_EQ(t.EmissaoQrCode.TempoExpiracao, c.expiracao) << c.agora.toString().toStdString();
    }
    // The identifiers stored with the title go along with the request; with them the bank revises
    // the charge it holds instead of opening another.
    EXPECT_EQ(t.EmissaoQrCode.TXID, "tx4721");
    EXPECT_EQ(t.EmissaoQrCode.idLocation, "77");
    EXPECT_EQ(t.EmissaoQrCode.Ambiente, 1);
    EXPECT_EQ(t.EmissaoQrCode.ValorOriginal, Decimal::fromUnits(100, 0));
    EXPECT_EQ(t.EmissaoQrCode.CompradorNome, "Mercado Boleto Ltda");
    // Default parameters have Gerar at 0, and this call reuses the title filled above: the request
    // for a charge has to be taken back, or it would carry over to a title whose account has no
    // PIX.
    slips::PreenchePixBoleto(*servico->Q_Impressao_Boleto_Laser, {}, QDateTime::currentDateTime(), t);
    EXPECT_EQ(t.EmissaoQrCode.Gerar, 0);
}

TEST_F(MontagemBoletoCompleta, TheAssemblyTakesTheNumberReadsAgencyAndObservationAndWarnsOfReviewOncePerRun) {
    executaSql("UPDATE velmo_fin.conta_corrente SET posto_agencia = '07', utiliza_observacao_boleto = 1, "
               "observacao_boleto = 'Não receber após o vencimento. Obrigado.';"
               "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (4701, 4701, NULL)");
    script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(platform::ui::IDOK));
    ScopedDialogScript s(script);
    // Belongs to the run, not to the title: the first call shows the warning and sets it, and the
    // second stays silent. The script holds one dialog, so another would fail the test. The
    // history is still written for both titles, hence the count of 2 below.
    bool aviso = false;
    QVariantList faixas;
    const auto faixa = [&](const QVariant& banco, const QVariant& conta) { faixas << banco.toString() + "/" + conta.toString(); };
    Titulo t;
    for (int titulo : {4721, 4723}) {
        abre(titulo, 0);
        const auto saida = slips::MontaBoleto(*servico, {}, t, faixa, &aviso);
        EXPECT_FALSE(saida.NossoNumero.isEmpty());
        EXPECT_EQ(t.NossoNumero, saida.NossoNumero);
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
        EXPECT_EQ(saida.DadosAgenciaBoleto, "1234|5||||");
        EXPECT_EQ(saida.PostoAgencia, "07");
        EXPECT_EQ(saida.LinhasInstrucao.value(0), QStringLiteral("Não receber após o vencimento."));
        EXPECT_EQ(saida.LinhasInstrucao.value(1), QStringLiteral("Obrigado."));
        EXPECT_TRUE(QFileInfo::exists(saida.CaminhoPdf)) << saida.CaminhoPdf.toStdString();
        // The file is named after the slip number, so titles with different numbers do not
        // overwrite each other. MontaBoleto leaves the file in place, and the test removes it.
        EXPECT_TRUE(QFileInfo(saida.CaminhoPdf).fileName().startsWith("Tit" + saida.NossoNumero));
        QFile::remove(saida.CaminhoPdf);
    }
    EXPECT_EQ(faixas, QVariantList({"237/4701", "237/4701"}));
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.historico_homologacao"), "2");
    EXPECT_EQ(valorSql("SELECT count(DISTINCT numero_titulo_banco) FROM velmo_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber IN (4721, 4723)"),
              "2");
}

// The account's PIX parameters make the charge at the bank, whose expiry follows the due date;
// the slip carries the charge's code, and the slip rebuilt for the title revises that charge.
TEST_F(MontagemBoletoCompleta, APixAccountGetsItsChargeAtTheBankAndARebuildRevisesIt) {
    // The fake bank has to exist before the settings take its addresses, and it lives until the
    // end of the test. The token and API settings carry the bank code 237 in their names, and the
    // client data in the parameter row below has to match what is given here.
    fakes::FakePix banco("cliente-4701", "segredo-da-conta-4701");
    fixtures::Ajuste ca("VELMO_CA_FILE", fakes::FakePix::caFile()), token("VELMO_PIX_TOKEN_URL_237", banco.tokenUrl()),
        api("VELMO_PIX_API_URL_237", banco.apiUrl());
    executaSql(("INSERT INTO velmo_fin.parametros_cobranca (codigo_empresa, sequencial_conta_corrente, id_especie_cobranca, qr_code_gerar, "
                "  qr_code_client_id, qr_code_client_secret, qr_code_caminho_certificado, qr_code_caminho_arq_key, qr_code_chave_pix) "
                "VALUES (4701, 4701, 4701, 1, 'cliente-4701', 'segredo-da-conta-4701', '" + fakes::FakePix::clientCertFile() + "', '" +
                fakes::FakePix::clientKeyFile() + "', 'pix@frigorifico.com.br')")
                   .c_str());
    // The due dates are SQL expressions on the database's own date, because the assembly measures
    // the expiry against the current day; a fixed date would give another result tomorrow.
    const struct {
        const char* vencimento;
        int expiracao;
    } casos[] = {{"CAST(velmo.sysdate() AS date) - 1", 86400}, {"CAST(velmo.sysdate() AS date)", 172800}};
    // Declared outside the loop because the checks after it read the charge of the last case, the
    // title due today.
    Titulo t;
    slips::BoletoMontado saida;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vencimento);
        executaSql((std::string("UPDATE velmo_fin.titulo_receber SET data_vencimento = ") + c.vencimento +
                    " WHERE sequencial_titulo_receber = 4721")
                       .c_str());
        abre(4721, 0);
        saida = slips::MontaBoleto(*servico, {}, t, {}, nullptr);
        EXPECT_EQ(nlohmann::json::parse(banco.requests().back().body)["calendario"]["expiracao"], c.expiracao);
        QFile::remove(saida.CaminhoPdf);
    }
    EXPECT_TRUE(platform::boleto::CrcBrCodeValido(saida.PixCopiaECola)) << saida.PixCopiaECola.toStdString();
    EXPECT_EQ(t.QRCodePix.QrCode, saida.PixCopiaECola);
    EXPECT_FALSE(saida.PixIdTx.isEmpty());
    EXPECT_EQ(saida.PixChave, "pix@frigorifico.com.br");
    const auto pedido = nlohmann::json::parse(banco.requests().back().body);
    EXPECT_EQ(pedido["valor"]["original"], "100.00");
    EXPECT_EQ(pedido["devedor"]["cnpj"], "12345678000195");

    // The run stores the charge with the title; the next slip of the title revises it.
    executaSql(("UPDATE velmo_fin.titulo_receber SET qr_code_id_tx = '" + saida.PixIdTx.toStdString() + "', qr_code_id_location = '" +
                saida.PixIdLocation.toStdString() + "' WHERE sequencial_titulo_receber = 4721")
                   .c_str());
    // The query is reopened to bring in the identifiers just stored. With them present the bank
    // gets a PATCH on that charge's address, with the location as a number, and the identifier
    // stays the same.
    abre(4721, 0);
    const auto revisto = slips::MontaBoleto(*servico, {}, t, {}, nullptr);
    QFile::remove(revisto.CaminhoPdf);
    const auto ultimo = banco.requests().back();
    EXPECT_EQ(ultimo.method, "PATCH");
    EXPECT_EQ(ultimo.path, "/api/v2/cob/" + saida.PixIdTx.toStdString());
    EXPECT_EQ(nlohmann::json::parse(ultimo.body)["loc"]["id"], saida.PixIdLocation.toLongLong());
    EXPECT_EQ(revisto.PixIdTx, saida.PixIdTx);
    // The account's secret is part of the parameters the assembly works with, and it must not show
    // up in the text of a logged statement.
    for (const QString& sql : db->log().statements()) EXPECT_EQ(sql.indexOf("segredo-da-conta-4701"), -1);
}

// The form's laser print: only the titles of the notes under key 9, through the print sink, with
// the PIX charge when the account's parameters ask for it; the receivables mode gets its refusal
// raised and sees no dialog.
TEST_F(MontagemBoletoCompleta, TheFormsLaserPrintTakesTheNotesUnderKey9AndTheirPixCharge) {
    ScopedDialogScript s(script);
    Impressora impressora;
    velmo::LimpaClausulaIn(9);
    servico->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        servico->B_ImpressaoLaserClick(nullptr);
        ADD_FAILURE() << "no error without titles";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "Não há boletos a serem impressos!");
    }
    // Note 4712's first title has no bank.
    velmo::InsereClausulaIn(9, 4712);
    try {
        servico->B_ImpressaoLaserClick(nullptr);
        ADD_FAILURE() << "no error for a title without bank";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "O título referente a nota 5002 não esta relacionado a nenhum banco!");
    }
    // Both refusals come before the first slip is printed: nothing has reached the print
    // destination and no dialog was shown.
    EXPECT_TRUE(script.shown.empty());
    EXPECT_TRUE(impressora.pdfs.empty());

    velmo::LimpaClausulaIn(9);
    velmo::InsereClausulaIn(9, 4711);
    QStringList faixas;
    servico->AcabouFaixaNN = [&](const QVariant& b, const QVariant& c) { faixas << b.toString() + "/" + c.toString(); };
    servico->B_ImpressaoLaserClick(nullptr);
    // Note 4711's titles and the one of its order alone; 4722 is of note 4712 only.
    ASSERT_EQ(impressora.pdfs.size(), 3);
    EXPECT_EQ(faixas.size(), 3);
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(sequencial_titulo_receber AS varchar), ' ' ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber "
                       "WHERE numero_titulo_banco IS NOT NULL"),
              "4721 4723 4724");
    // The account has no parameter row yet, so the slips carry no PIX block; the same titles are
    // printed again below once the row exists.
    EXPECT_EQ(impressora.texto(0).indexOf("Pague com PIX"), -1);

    fakes::FakePix banco("cliente-4701", "segredo-da-conta-4701");
    fixtures::Ajuste ca("VELMO_CA_FILE", fakes::FakePix::caFile()), token("VELMO_PIX_TOKEN_URL_237", banco.tokenUrl()),
        api("VELMO_PIX_API_URL_237", banco.apiUrl());
    executaSql(("INSERT INTO velmo_fin.parametros_cobranca (codigo_empresa, sequencial_conta_corrente, id_especie_cobranca, qr_code_gerar, "
                "  qr_code_client_id, qr_code_client_secret, qr_code_caminho_certificado, qr_code_caminho_arq_key, qr_code_chave_pix) "
                "VALUES (4701, 4701, 4701, 1, 'cliente-4701', 'segredo-da-conta-4701', '" + fakes::FakePix::clientCertFile() + "', '" +
                fakes::FakePix::clientKeyFile() + "', 'pix@frigorifico.com.br')")
                   .c_str());
    impressora.pdfs.clear();
    // With Imprimir at 0 the slips reach the destination as a preview. Clearing pdfs left the
    // flags of the first run in previas, which is why its last entry is read.
    servico->Imprimir = 0;
    servico->B_ImpressaoLaserClick(nullptr);
    ASSERT_EQ(impressora.pdfs.size(), 3);
    EXPECT_TRUE(impressora.previas.last());
    int cobrancas = 0;
    // Counts requests on the bare charge path, which leaves out token requests and revisions
    // addressed to a charge's own identifier; three titles give three charges.
    for (const auto& r : banco.requests()) cobrancas += r.path == "/api/v2/cob" ? 1 : 0;
    EXPECT_EQ(cobrancas, 3);
    EXPECT_NE(impressora.texto(0).indexOf("Pague com PIX"), -1);
}

// The form's laser print reads the stand-alone text while an e-document panel has its NF-e page
// in front, also when the panel is not on the screen; its NFS-e page does not count.
TEST_F(MontagemBoletoCompleta, TheFormsLaserPrintTakesTheStandAloneTextOnAPanelsNfePage) {
    ScopedDialogScript s(script);
    Impressora impressora;
    velmo::LimpaClausulaIn(9);
    velmo::InsereClausulaIn(9, 4711);
    auto* painel = Form::Create<edoc::TF_eDoc_Nativo>(nullptr);
    // The print finds the panel through this global, so the test sets it by hand after creating
    // the form.
    edoc::F_eDoc_Nativo = painel;
    // Reads the titles that got a number, then clears the numbers, so the next call reports just
    // the print made after it. The list has to be copied into t before the update removes what it
    // was read from.
    const auto titulos = [&] {
        const QString t = QString::fromStdString(valorSql(
            "SELECT string_agg(CAST(sequencial_titulo_receber AS varchar), ' ' ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber "
            "WHERE numero_titulo_banco IS NOT NULL"));
        executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL");
        return t;
    };
    // The note's screen opened the panel on it: no e-document to show, so the panel says so and
    // stays off the screen with its NF-e page in front.
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), int(platform::ui::mrOk));
    painel->gerenciarNFe(4711);
    EXPECT_TRUE(script.Done());
    // These are preconditions, so they stop the test: the page has to be in front while the panel
    // is off the screen, or the print below would prove nothing about that state.
    ASSERT_TRUE(painel->PaginaVisivel(painel->TabSheetNFe));
    ASSERT_FALSE(painel->Exibindo());
    servico->B_ImpressaoLaserClick(nullptr);
    // The stand-alone text: the titles of the note itself, not the one of its order alone.
    EXPECT_EQ(titulos(), "4721 4723");
    EXPECT_EQ(impressora.pdfs.size(), 2);
    // Then on the service notes of an empty selection: it says so, its NFS-e page in front.
    velmo::LimpaClausulaIn(21);
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), int(platform::ui::mrOk));
    painel->gerenciarNFSe(21);
    EXPECT_TRUE(script.Done());
    ASSERT_TRUE(painel->PaginaVisivel(painel->TabSheetNFSe));
    servico->B_ImpressaoLaserClick(nullptr);
    // With the service page in front, the titles are the same three as without a panel: 4724, the
    // one of the order alone, is back.
    EXPECT_EQ(titulos(), "4721 4723 4724");
    painel->Free();
}

// Under "METODO_E" the fixed protest line prints unless the account's observation, holding
// "<dias protesto>", states the days itself.
TEST_F(MontagemBoletoCompleta, TheFormsLaserPrintLeavesTheProtestLineToAnObservationWithItsDays) {
    ScopedDialogScript s(script);
    Impressora impressora;
    servico->Metodo_Faturamento = QStringLiteral("METODO_E");
    velmo::LimpaClausulaIn(9);
    velmo::InsereClausulaIn(9, 4711);
    const struct {
        const char* sql;
        bool linha;
    } casos[] = {
        {"UPDATE velmo_fin.conta_corrente SET utiliza_observacao_boleto = 0", true},
        {"UPDATE velmo_fin.conta_corrente SET utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1, "
         "observacao_boleto = 'Protesto: <dias protesto>.'",
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        executaSql(c.sql);
        // The second case prints note 4711 again, so the slips of the first are dropped to keep
        // index 0 on the slip just printed.
        impressora.pdfs.clear();
        servico->B_ImpressaoLaserClick(nullptr);
        ASSERT_EQ(impressora.pdfs.size(), 3);
        // indexOf gives -1 for a missing text, so the comparison turns the search into a yes or no
        // that must equal linha. In the second case the observation names the days through its
        // placeholder, and the fixed sentence with 03 days has to be absent.
        EXPECT_EQ(impressora.texto(0).indexOf("Sujeito a protesto apos 03 dias do vencimento") != -1, c.linha) << impressora.texto(0).toStdString();
    }
}

}  // namespace
