/*
 * Checks bar codes, free fields and slip-number digits bank by bank against fixed expected
 * strings. Each test loops over a table of cases, builds a fresh Titulo per case, sets what the
 * case needs and compares what CodigoBarra, CalculaDacNossoNumero or NossoNumeroImpresso returns.
 * Tests that quote a whole example start from tituloDaConta, which fills in just the example's own
 * data; tests of layout start from tituloDeExemplo, whose shared account and codes recur inside
 * the expected strings. Changing a default of tituloDeExemplo therefore changes the expected
 * values of many rows here.
 */
#include <gtest/gtest.h>

#include "TituloDeExemplo.h"
#include "platform/boleto/Titulo.h"

using namespace platform::boleto;
using boletoteste::tituloDeExemplo;

namespace {

// One example for the check digit of a slip number. The codes are text rather than numbers because
// leading zeros count: agency 0057 enters the calculation as four digits. A row leaves a field as
// an empty string when its example gives no value for it.
struct Exemplo {
    const char* caso;
    const char* banco;
    const char* agencia;
    const char* conta;
    const char* carteira;
    const char* cedente;
    // Only the Sicoob row fills this in. Its digit runs over cooperative, client with this digit,
    // and number, with weights 3, 1, 9, 7 repeating: 0001, 0000000019 and 0000021 give 7 + 3 + 9 +
    // 14 + 3 = 36, rest 3, digit 8.
    const char* digitoCedente;
    const char* nossoNumero;
    // Expected check digit, as text. For Bradesco it covers wallet and number: 19 and 00000000002
    // with weights 2 to 7 from the right give 2×2 + 9×7 + 1×2 = 69, rest 3, and 11 − 3 = 8.
    const char* dac;
};

// A title of the example's account, wallet, beneficiary code and slip number.
Titulo tituloDaConta(const char* banco, const char* agencia, const char* conta, const char* carteira, const char* cedente,
                     const char* nossoNumero) {
    // Whatever is not assigned below keeps the value a new Titulo starts with, so a caller must
    // set the due date, amount, document number and registration itself when its example depends
    // on them.
    Titulo t;
    t.Cedente.ContaBancaria.Banco.Codigo = QString::fromLatin1(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = QString::fromLatin1(agencia);
    t.Cedente.ContaBancaria.NumeroConta = QString::fromLatin1(conta);
    t.Carteira = QString::fromLatin1(carteira);
    t.Cedente.CodigoCedente = QString::fromLatin1(cedente);
    t.NossoNumero = QString::fromLatin1(nossoNumero);
    return t;
}

}  // namespace

// The worked examples of the banks' collection manuals for the slip number's check digit.
TEST(ExemplosBancos, SlipNumberCheckDigitsOfThePublishedExamples) {
    // The row "Santander resto 1" covers the edge of modulus 11: 400000192433 with weights 2 to 9
    // sums to 122, rest 1, and 11 − 1 = 10 does not fit in one digit, so 0 is expected. The other
    // Santander row is the ordinary path: 229, rest 9, digit 2.
    const Exemplo exemplos[] = {
        {"Bradesco carteira 19", "237", "", "", "19", "", "", "00000000002", "8"},
        {"Itaú agência 0057 conta 12345 carteira 110", "341", "0057", "12345", "110", "", "", "12345678", "8"},
        {"Santander faixa 566612457800", "033", "", "", "101", "", "", "566612457800", "2"},
        {"Santander resto 1", "033", "", "", "101", "", "", "400000192433", "0"},
        {"Sicoob cooperativa 0001 cliente 1-9", "756", "0001", "", "1", "1", "9", "21", "8"},
    };
    for (const Exemplo& e : exemplos) {
        SCOPED_TRACE(e.caso);
        Titulo t = tituloDaConta(e.banco, e.agencia, e.conta, e.carteira, e.cedente, e.nossoNumero);
        // Set here because tituloDaConta takes no digit for the beneficiary code; it has to be in
        // place before the digit is calculated.
        t.Cedente.DigitoCodigoCedente = QString::fromLatin1(e.digitoCedente);
        EXPECT_EQ(t.CalculaDacNossoNumero(), QString::fromLatin1(e.dac));
    }
}

// Where each bank puts its fields in the 25 free positions (positions 20 to 44 of the code).
TEST(ExemplosBancos, FreeFieldsFollowEachBanksLayout) {
    // The expected strings combine the row's values with those of tituloDeExemplo: agency 1234,
    // account 56789, beneficiary 1234567 (123456 for Caixa and Sicoob) and wallet 17 (109 for
    // Itaú, 1 for Sicoob). Bradesco thus reads 1234, 17, 00000000123, 0056789 and a closing 0.
    struct {
        const char* caso;
        const char* banco;
        // Its length picks the Banco do Brasil layout. Four digits give 1234, 0000567, 1234,
        // 00056789, 17; seven give six zeros, 1234567, 0000000089, 17, with no agency or account.
        // The other banks' rows leave it empty.
        const char* convenio;
        // Given without padding; the layout fills it with zeros to its own width. With a six-digit
        // agreement the length also matters: 78 becomes 00078 followed by agency, account and
        // wallet, while a number of 17 digits takes their place and the field ends in 21.
        const char* nossoNumero;
        // Changes the field for Caixa: the eleventh digit is 1 when registered and 2 when not.
        // That digit has weight 7 in the closing modulus 11, so the last digit moves as well, from
        // 1 to 5. For HSBC, 0 selects the CNR layout.
        int registrada;
        // HSBC CNR shows a derived part: after 1234567 and 0000000000123 comes 0695, day 069 of
        // the year (10 March) and the last digit of 2025, then a closing 2. The due date is the
        // one set by tituloDeExemplo.
        const char* campoLivre;
    } casos[] = {
        {"BB convênio 4", "001", "1234", "567", 1, "1234000056712340005678917"},
        {"BB convênio 6", "001", "123456", "78", 1, "1234560007812340005678917"},
        {"BB convênio 6 número de 17", "001", "123456", "12345678901234567", 1, "1234561234567890123456721"},
        {"BB convênio 7", "001", "1234567", "89", 1, "0000001234567000000008917"},
        {"Bradesco", "237", "", "123", 1, "1234170000000012300567890"},
        {"Bradesco por 741", "741", "", "123", 1, "1234170000000012300567890"},
        {"Itaú carteira 109", "341", "", "123", 1, "1090000012321234567897000"},
        {"Caixa registrada", "104", "", "123", 1, "1234567000100040000001231"},
        {"Caixa sem registro", "104", "", "123", 0, "1234567000200040000001235"},
        {"Santander", "033", "", "123", 1, "9123456700000000012360017"},
        {"Sicoob", "756", "", "123", 1, "1123401123456700001235001"},
        {"HSBC CNR", "399", "", "123", 0, "1234567000000000012306952"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Titulo t = tituloDeExemplo(c.banco);
        t.Cedente.CodigoConvenio = QString::fromLatin1(c.convenio);
        t.NossoNumero = QString::fromLatin1(c.nossoNumero);
        t.CobrancaRegistrada = c.registrada;
        // Visible in the Sicoob row, whose field ends in the instalment padded to three digits,
        // 001.
        t.Parcela = QStringLiteral("1");
        // Index 19 is position 20 of the code, so mid(19) returns the last 25 of the 44 digits.
        // The bank, currency, general digit, due factor and amount before it are not compared
        // here.
        EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), QString::fromLatin1(c.campoLivre));
    }
}

// The properties that only some layouts read.
TEST(ExemplosBancos, BankSpecificPropertiesReachTheirLayout) {
    // Each row names the expected result of one change to the example slip. Either campoLivre is
    // filled and the slip must be accepted, or it is empty and mensagem must match the refusal in
    // full.
    struct {
        const char* caso;
        const char* banco;
        // A plain function pointer, so the lambdas in the table must not capture anything. It runs
        // after the defaults are in place and overrides them, which lets a row state just what
        // differs.
        void (*ajusta)(Titulo&);
        const char* campoLivre;      // empty: refused with the message
        // When empty in an accepted row, as in the HSBC one, the printed form is not compared.
        const char* nossoNumero;     // as printed
        // The length refusals quote the value as it was entered, and the limit applies to what
        // remains without leading zeros: Santander takes 001234567 as 1234567, yet refuses
        // 123456789 for having more than 7 digits.
        const char* mensagem;
    } casos[] = {
        {"Santander código de 9 posições com zeros", "033", [](Titulo& t) { t.Cedente.CodigoCedente = QStringLiteral("001234567"); },
         "9123456700000000012360017", "000000000123-6", ""},
        {"Santander código de 7", "033", [](Titulo& t) { t.Cedente.CodigoCedente = QStringLiteral("1234567"); },
         "9123456700000000012360017", "000000000123-6", ""},
        {"Santander código que não cabe em 7", "033", [](Titulo& t) { t.Cedente.CodigoCedente = QStringLiteral("123456789"); }, "", "",
         "O campo Código do Beneficiário (123456789) tem mais de 7 dígitos."},
        {"Sicoob parcela 3", "756", [](Titulo& t) { t.Parcela = QStringLiteral("3"); }, "1123401123456700001235003", "0000123-5", ""},
        {"HSBC CNR data juliana dada", "399", [](Titulo& t) { t.DataJuliana = QStringLiteral("1234"); }, "1234567000000000012312342", "", ""},
        {"Caixa código de 7 posições", "104", [](Titulo& t) { t.Cedente.Cedente7posicoes = true; }, "", "",
         "Leiaute de boleto não disponível para o banco 104 com código do beneficiário de 7 posições."},
        {"BB sem dígito impresso", "001", [](Titulo& t) { t.Cedente.CodigoConvenio = QStringLiteral("1234"); }, "1234000012312340005678917", "12340000123", ""},
        {"BB com dígito impresso", "001", [](Titulo& t) {
             t.Cedente.CodigoConvenio = QStringLiteral("1234");
             t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
         }, "1234000012312340005678917", "12340000123-9", ""},
        {"BB convênio de 5", "001", [](Titulo& t) { t.Cedente.CodigoConvenio = QStringLiteral("12345"); }, "", "",
         "O convênio do Banco do Brasil (12345) deve ter 4, 6 ou 7 dígitos."},
        {"Safra agência e conta com dígitos", "422", [](Titulo& t) {
             t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0811");
             t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("1");
             t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("536788");
             t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("8");
             t.NossoNumero = QStringLiteral("12345678");
         }, "7081110053678881234567892", "12345678-9", ""},
        {"Safra sem dígito da agência", "422", [](Titulo& t) { t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("8"); }, "", "",
         "O campo Dígito da Agência é obrigatório para o boleto deste banco."},
        {"Daycoval operação, dígito com agência e conta", "707", [](Titulo& t) {
             t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0001");
             t.Carteira = QStringLiteral("121");
             t.Cedente.CodigoConvenio = QStringLiteral("1234567");
         }, "0001121123456700000001231", "121/0000000123-1", ""},
        {"Fibra carteira de dígito só com o número", "224", [](Titulo& t) {
             t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0001");
             t.Carteira = QStringLiteral("112");
             t.Cedente.CodigoConvenio = QStringLiteral("1234567");
         }, "0001112123456700000001233", "112/0000000123-3", ""},
        {"Pine convênio", "643", [](Titulo& t) {
             t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0001");
             t.Carteira = QStringLiteral("110");
             t.Cedente.CodigoConvenio = QStringLiteral("7654321");
             t.NossoNumero = QStringLiteral("4567");
         }, "0001110765432100000045670", "110/0000004567-0", ""},
        {"ABC Brasil convênio", "246", [](Titulo& t) {
             t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0001");
             t.Carteira = QStringLiteral("110");
             t.Cedente.CodigoConvenio = QStringLiteral("7654321");
             t.NossoNumero = QStringLiteral("4567");
         }, "0001110765432100000045670", "110/0000004567-0", ""},
        {"Daycoval operação que não cabe", "707", [](Titulo& t) { t.Cedente.CodigoConvenio = QStringLiteral("12345678"); }, "", "",
         "O campo Operação/Convênio (12345678) tem mais de 7 dígitos."},
        {"Rural contrato no lugar da conta", "453", [](Titulo& t) {
             t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("045");
             t.Cedente.ContaBancaria.TipoContrato = QStringLiteral("46");
             t.Cedente.ContaBancaria.NumeroContrato = QStringLiteral("1234567");
             t.Cedente.ContaBancaria.DigitoContrato = QStringLiteral("8");
             t.NossoNumero = QStringLiteral("1234567");
         }, "0045461234567812345674000", "1234567-4", ""},
        {"Itaú carteira 198: seu número e código do cliente", "341", [](Titulo& t) {
             t.Carteira = QStringLiteral("198");
             t.NumeroDocumento = QStringLiteral("1234567");
             t.Cedente.CodigoCedente = QStringLiteral("000012345");
         }, "1980000012312345671234560", "198/00000123-5", ""},
        {"Itaú carteira 198 com código do cliente que não cabe", "341", [](Titulo& t) {
             t.Carteira = QStringLiteral("198");
             t.NumeroDocumento = QStringLiteral("1");
         }, "", "", "O campo Código do Cliente (1234567) tem mais de 5 dígitos."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Titulo t = tituloDeExemplo(c.banco);
        // The HSBC row here expects the CNR layout, which belongs to collection without
        // registration; with 1 the slip would take the registered layout and the Julian date would
        // not appear in it.
        t.CobrancaRegistrada = QLatin1String(c.banco) == QLatin1String("399") ? 0 : 1;
        // Has to come after the defaults, including the registration set just above, or they would
        // overwrite the row's change.
        c.ajusta(t);
        // The first character decides the branch: a null terminator means an empty string, hence a
        // row that must be refused.
        if (*c.campoLivre) {
            EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), QString::fromLatin1(c.campoLivre));
            if (*c.nossoNumero) EXPECT_EQ(t.NossoNumeroImpresso(), QString::fromLatin1(c.nossoNumero));
        } else {
            try {
                t.CodigoBarra();
                // Reached when no exception came. Without it, a slip that should be refused but is
                // accepted would pass the test unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const ErroBoleto& e) {
                // The messages contain accented letters, so they are read as UTF-8; the digit
                // strings elsewhere in the row are plain ASCII and go through fromLatin1.
                EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
            }
        }
    }
}

// Worked examples of whole slips: bar code and typing line as published. Each names the manual
// whose layout it follows and where the worked figures were published.
TEST(ExemplosBancos, WorkedExamplesGiveTheBarCodeAndTypingLineExactly) {
    struct {
        const char* caso;
        const char* banco;
        const char* agencia;
        const char* conta;
        const char* carteira;
        const char* cedente;
        const char* documento;
        const char* nossoNumero;
        int registrada;
        // Becomes the four-digit due factor after the general digit. 20 May 2029 is 1548 days
        // after 22 February 2025, when the factor restarted at 1000, so the code carries 2548.
        QDate vencimento;
        const char* valor;
        // The whole code. For Itaú wallet 109 it splits into bank 341, currency 9, general digit
        // 4, factor 2548, amount 0000675787 in cents, and the free field 109, 00010152, 7, 1248,
        // 02124, 6, 000.
        const char* codigo;
        // The same digits in another order. Bank and currency lead, the free field is cut into 5,
        // 10 and 10 digits with a check digit after each block, and the general digit, factor and
        // amount come last. For wallet 109 the blocks 10900, 0101527124 and 8021246000 get the
        // digits 8, 8 and 2.
        const char* linha;
    } exemplos[] = {
        // Itaú, "Cobrança Itaú – Especificações técnicas do boleto" (free field of the wallets
        // 106, 107, 122, 142, 143, 195, 196 and 198: wallet, number, "seu número", client code,
        // modulus-10 digit, zero); worked figures of the brcobranca project's published vectors.
        {"Itaú carteira 196 (seu número e código do cliente)", "341", "0810", "53678", "196", "12345", "1234567", "258281", 1,
         QDate(2004, 9, 5), "135.00", "34191252500000135001960025828112345671234550",
         "34191.96005 25828.112349 56712.345505 1 25250000013500"},
        {"Itaú carteira 196, seu número de 6", "341", "0810", "53678", "196", "12345", "123456", "258281", 1,
         QDate(2004, 9, 5), "135.00", "34192252500000135001960025828101234561234550",
         "34191.96005 25828.101235 45612.345509 2 25250000013500"},
        {"Itaú carteira 196, código do cliente de 4", "341", "0810", "53678", "196", "1234", "123456", "258281", 1,
         QDate(2004, 9, 5), "135.00", "34192252500000135001960025828101234560123440",
         "34191.96005 25828.101235 45601.234409 2 25250000013500"},
        // Same manual, an ordinary wallet after the due-date factor restarted at 1000.
        {"Itaú carteira 109", "341", "1248", "02124", "109", "", "", "00010152", 1, QDate(2029, 5, 20), "6757.87",
         "34194254800006757871090001015271248021246000", "34191.09008 01015.271248 80212.460002 4 25480000675787"},
        // Same manual, every other wallet (digit over agency, account, wallet and number).
        {"Itaú carteira 175", "341", "0810", "53678", "175", "", "", "258281", 1, QDate(2008, 2, 2), "135.00",
         "34191377000000135001750025828170810536789000", "34191.75009 25828.170818 05367.890000 1 37700000013500"},
        // HSBC, "Cobrança Registrada CSB – Leiaute do código de barras" (slip number of 10
        // digits, modulus 11 with weights 2 to 7); worked figures of the pyboleto project's
        // published vectors of a registered HSBC slip.
        {"HSBC CSB", "399", "0141", "5000252", "CSB", "", "", "1716057195", 1, QDate(2010, 11, 6), "335.85",
         "39991477800000335851716057195001415000252001", "39991.71600 57195.001417 50002.520018 1 47780000033585"},
    };
    for (const auto& e : exemplos) {
        SCOPED_TRACE(e.caso);
        Titulo t = tituloDaConta(e.banco, e.agencia, e.conta, e.carteira, e.cedente, e.nossoNumero);
        // For Itaú wallet 196 the document number is part of the code, padded to seven digits:
        // 123456 enters as 0123456. Rows whose layout does not read it leave it empty.
        t.NumeroDocumento = QString::fromLatin1(e.documento);
        t.CobrancaRegistrada = e.registrada;
        t.DataVencimento = e.vencimento;
        t.ValorDocumento = rtl::Decimal::fromString(QString::fromLatin1(e.valor));
        const CodigoBarra c = t.CodigoBarra();
        EXPECT_EQ(c.Codigo, QString::fromLatin1(e.codigo));
        QString linha = QString::fromLatin1(e.linha);
        // The table keeps the line punctuated as it is printed, while LinhaDigitavel holds bare
        // digits, so dots and spaces go before comparing.
        linha.remove(u'.').remove(u' ');
        EXPECT_EQ(c.LinhaDigitavel, linha);
    }
}

// HSBC registered collection: the slip number's digit by weights 2 to 7; weights 2 to 9 would
// give 7 for the worked example above.
TEST(ExemplosBancos, HsbcRegisteredSlipNumberDigitUsesWeightsTwoToSeven) {
    Titulo t = tituloDeExemplo("399");
    t.CobrancaRegistrada = 1;
    // With weights 2 to 7 from the right the sum is 154, which is 14 × 11; the rest is 0 and the
    // digit 0. The example was chosen by value: 2 to 9 would sum to 180, rest 4.
    t.NossoNumero = QStringLiteral("1716057195");
    EXPECT_EQ(t.CalculaDacNossoNumero(), QStringLiteral("0"));
    EXPECT_EQ(t.NossoNumeroImpresso(), QStringLiteral("1716057195-0"));
    // 0000000123: 3×2 + 2×3 + 1×4 = 16, rest 5, digit 6 under either set of weights.
    t.NossoNumero = QStringLiteral("123");
    EXPECT_EQ(t.CalculaDacNossoNumero(), QStringLiteral("6"));
}
