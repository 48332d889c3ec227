/*
 * Tests the rules shared by all banks: due factor, amount limits, check digits, bank codes,
 * refusals and the initial state of a Titulo. Slips come from tituloDoBanco, which adds to the
 * common example the fields that some layouts insist on, so that one loop can run through every
 * bank in bancosComLeiaute. The codes are checked by validating them and by converting bar code
 * and typing line into each other, not against fixed strings.
 */
#include <gtest/gtest.h>

#include "TituloDeExemplo.h"
#include "frame/Rotinas.h"
#include "platform/boleto/Calculo.h"
#include "platform/boleto/Titulo.h"

using namespace platform::boleto;
using rtl::Decimal;

namespace {

// A slip of the bank with an amount and an agreement for the Banco do Brasil.
Titulo tituloDoBanco(const QString& banco) {
    // Starts from the shared example and completes it: Safra, for one, refuses a slip without the
    // agency digit. Tests that want a refusal change the result afterwards.
    Titulo t = boletoteste::tituloDeExemplo(banco.toLatin1().constData());
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("0");
    t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("1");
    if (banco == u"453") t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("123");  // 3 digits there
    t.ValorDocumento = Decimal::fromString(u"1234.56");
    return t;
}

// The banks the general test runs through. 107 and 741 are separate entries although their slips
// print bank code 237-2; a new layout is covered by that test once its code is added here.
const char* const bancosComLeiaute[] = {"001", "033", "104", "237", "341", "399", "756", "107", "741",
                                         "224", "246", "422", "453", "643", "707"};

}  // namespace

TEST(Boleto, DueFactorCountsFromTheBaseDateAndStartsAgainAt1000) {
    struct {
        // The factor is 1000 on 3 July 2000 and grows by one a day up to 9999 on 21 February 2025.
        // The next day is 1000 again, and 9000 days later, on 14 October 2049, it restarts once
        // more. An invalid date gives 0, the factor of a slip without a due date.
        QDate data;
        int fator;
    } casos[] = {
        {QDate(2000, 7, 3), 1000}, {QDate(2000, 7, 5), 1002},  {QDate(2010, 11, 17), 4789}, {QDate(2025, 2, 21), 9999},
        {QDate(2025, 2, 22), 1000}, {QDate(2025, 2, 23), 1001}, {QDate(2049, 10, 13), 9999}, {QDate(2049, 10, 14), 1000},
        {QDate(), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(FatorVencimento(c.data), c.fator);
    }
    // 7 October 1997 lies exactly 1000 days before 3 July 2000. Its factor would be 0, the same as
    // for no date, so it is refused.
    EXPECT_THROW(FatorVencimento(QDate(1997, 10, 7)), ErroBoleto);
}

TEST(Boleto, EveryLayoutGivesCodesThatValidateAndConvertIntoEachOther) {
    for (const char* banco : bancosComLeiaute) {
        // Both values are tried for every bank because registration can select a different layout,
        // as it does for HSBC.
        for (int registrada : {1, 0}) {
            SCOPED_TRACE(testing::Message() << banco << " registrada " << registrada);
            Titulo t = tituloDoBanco(QString::fromLatin1(banco));
            t.CobrancaRegistrada = registrada;
            const auto c = t.CodigoBarra();
            // The sizes are asserted first because the checks below take the codes apart by
            // position. The typing line has three digits more than the code: one check digit for
            // each of its first three blocks.
            ASSERT_EQ(c.Codigo.size(), 44);
            ASSERT_EQ(c.LinhaDigitavel.size(), 47);
            EXPECT_TRUE(Rotinas::ValidaCodigoBarras(c.Codigo)) << c.Codigo.toStdString();
            EXPECT_TRUE(Rotinas::ValidaLinhaDigitavel(c.LinhaDigitavel)) << c.LinhaDigitavel.toStdString();
            // Converting in both directions shows that neither form loses a digit; the line's
            // three extra digits can be calculated again from the code.
            EXPECT_EQ(CodigoDaLinhaDigitavel(c.LinhaDigitavel), c.Codigo);
            EXPECT_EQ(LinhaDigitavelDoCodigo(c.Codigo), c.LinhaDigitavel);
            EXPECT_EQ(c.Codigo.mid(3, 1), QStringLiteral("9"));
            // The example falls due on 10 March 2025, 16 days after the factor restarted at 1000
            // on 22 February.
            EXPECT_EQ(FatorDoCodigo(c.Codigo), 1016);
            EXPECT_EQ(ValorDoCodigo(c.Codigo), Decimal::fromString(u"1234.56"));
            EXPECT_FALSE(t.CalculaDacNossoNumero().isEmpty());
        }
    }
}

TEST(Boleto, AmountsThatDoNotFitAreRefused) {
    struct {
        // The amount has ten digits in the code, two of them cents, so 99999999.99 fills it
        // exactly and one cent more is refused. Zero is accepted, a negative amount is not.
        const char* valor;
        bool cabe;
    } casos[] = {{"0", true}, {"0.01", true}, {"99999999.99", true}, {"100000000.00", false}, {"-0.01", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        Titulo t = tituloDoBanco(QStringLiteral("237"));
        t.ValorDocumento = Decimal::fromString(QString::fromLatin1(c.valor));
        if (c.cabe) {
            // Reads the amount back from the code, so a wrong scale or a shifted field would show
            // as a different value.
            EXPECT_EQ(ValorDoCodigo(t.CodigoBarra().Codigo), t.ValorDocumento);
        } else {
            try {
                t.CodigoBarra();
                ADD_FAILURE() << "accepted";
            } catch (const ErroBoleto& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("não cabe no código de barras"))) << e.message().toStdString();
            }
        }
    }
}

TEST(Boleto, PrintedBankCodesCarryTheirDigit) {
    struct {
        const char* banco;
        // The digit is modulus 11 with weights 2, 3, 4 from the right: 237 gives 14 + 9 + 8 = 31,
        // rest 9, digit 2. For 104 the sum is 12, rest 1, and the resulting 10 prints as 0. Short
        // codes are padded first, so 33 becomes 033-7.
        const char* impresso;
    } casos[] = {{"001", "001-9"}, {"033", "033-7"}, {"104", "104-0"}, {"237", "237-2"}, {"341", "341-7"},
                 {"399", "399-9"}, {"422", "422-7"}, {"756", "756-0"}, {"107", "237-2"}, {"741", "237-2"}, {"33", "033-7"}, {"1", "001-9"},
                 {"224", "224-0"}, {"246", "246-1"}, {"453", "453-7"}, {"643", "643-2"}, {"707", "707-2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        EXPECT_EQ(tituloDoBanco(QString::fromLatin1(c.banco)).CodigoBancoImpresso(), QString::fromLatin1(c.impresso));
    }
}

TEST(Boleto, BankWithoutLayoutIsRefusedByName) {
    Titulo t = tituloDoBanco(QStringLiteral("123"));
    // The plus sign turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list. All three calls have to refuse the bank
    // with the same message.
    for (auto chamada : {+[](const Titulo& x) { x.CodigoBarra(); }, +[](const Titulo& x) { x.CalculaDacNossoNumero(); },
                         +[](const Titulo& x) { x.NossoNumeroImpresso(); }}) {
        try {
            chamada(t);
            ADD_FAILURE() << "accepted";
        } catch (const ErroBoleto& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Leiaute de boleto não disponível para o banco 123."));
        }
    }
}

TEST(Boleto, StartsWithTheDesignValuesAndResetGoesBackToThem) {
    Titulo t;
    // One set of expectations for both states, a new slip and one after reset, so the two cannot
    // drift apart. A new property with an initial value belongs here, and in the changes made
    // before reset.
    auto confere = [](const Titulo& x) {
        EXPECT_EQ(x.TipoOcorrencia, TipoOcorrencia::RemessaRegistrar);
        EXPECT_EQ(x.LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
        // The cast brings Cedente to the base type Pessoa, as the list needs a single pointer
        // type; the checks then cover what all three people have in common.
        for (const Pessoa* p : {static_cast<const Pessoa*>(&x.Cedente), &x.Sacado, &x.SacadoAvalista}) {
            EXPECT_EQ(p->TipoInscricao, TipoInscricao::PessoaFisica);
            EXPECT_EQ(p->ContaBancaria.ImprimirDigitoBoleto, 0);
            EXPECT_EQ(p->ContaBancaria.NossoNumeroRegraPadrao, 0);
            EXPECT_TRUE(p->Nome.isEmpty());
        }
        EXPECT_FALSE(x.Cedente.Cedente7posicoes);
        EXPECT_EQ(x.AceiteDocumento, AceiteDocumento::Nao);
        EXPECT_EQ(x.ImprimeComprovanteEntrega, Opcao::Nao);
        EXPECT_EQ(x.ImprimeFichaRegistro, Opcao::Nao);
        EXPECT_EQ(x.EspecieDocumento, EspecieDocumento::Recibo);
        EXPECT_EQ(x.EmissaoBoleto, EmissaoBoleto::ClienteEmite);
        EXPECT_EQ(x.TipoIdentificadorBoleto, 4);
        EXPECT_EQ(x.CobrancaRegistrada, 1);
        EXPECT_EQ(x.GeraObsevacaoPadraoVariaveis, 0);
        EXPECT_TRUE(x.Instrucoes.isEmpty());
        EXPECT_TRUE(x.NossoNumero.isEmpty());
        EXPECT_TRUE(x.ValorDocumento.isZero());
        EXPECT_EQ(x.EmissaoQrCode.Gerar, 0);
        EXPECT_TRUE(x.QRCodePix.QrCode.isEmpty());
    };
    confere(t);
    // From here on the slip is moved away from its initial values, including nested ones such as
    // the account of Cedente and the type of SacadoAvalista. A field left unchanged would pass the
    // second check even if reset skipped it.
    t = tituloDoBanco(QStringLiteral("341"));
    t.Sacado.Nome = QStringLiteral("Fulano");
    t.SacadoAvalista.TipoInscricao = TipoInscricao::PessoaJuridica;
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.AceiteDocumento = AceiteDocumento::Sim;
    t.EspecieDocumento = EspecieDocumento::Fatura;
    t.Instrucoes << QStringLiteral("linha");
    t.EmissaoQrCode.Gerar = 1;
    t.reset();
    confere(t);
}
