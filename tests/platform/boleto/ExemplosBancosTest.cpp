#include <gtest/gtest.h>

#include "TituloDeExemplo.h"
#include "platform/boleto/Titulo.h"

using namespace platform::boleto;
using boletoteste::tituloDeExemplo;

namespace {

struct Exemplo {
    const char* caso;
    const char* banco;
    const char* agencia;
    const char* conta;
    const char* carteira;
    const char* cedente;
    const char* digitoCedente;
    const char* nossoNumero;
    const char* dac;
};

}  // namespace

// The worked examples of the banks' collection manuals for the slip number's check digit.
TEST(ExemplosBancos, SlipNumberCheckDigitsOfThePublishedExamples) {
    const Exemplo exemplos[] = {
        {"Bradesco carteira 19", "237", "", "", "19", "", "", "00000000002", "8"},
        {"Itaú agência 0057 conta 12345 carteira 110", "341", "0057", "12345", "110", "", "", "12345678", "8"},
        {"Santander faixa 566612457800", "033", "", "", "101", "", "", "566612457800", "2"},
        {"Santander resto 1", "033", "", "", "101", "", "", "400000192433", "0"},
        {"Sicoob cooperativa 0001 cliente 1-9", "756", "0001", "", "1", "1", "9", "21", "8"},
    };
    for (const Exemplo& e : exemplos) {
        SCOPED_TRACE(e.caso);
        Titulo t;
        t.Cedente.ContaBancaria.Banco.Codigo = QString::fromLatin1(e.banco);
        t.Cedente.ContaBancaria.CodigoAgencia = QString::fromLatin1(e.agencia);
        t.Cedente.ContaBancaria.NumeroConta = QString::fromLatin1(e.conta);
        t.Carteira = QString::fromLatin1(e.carteira);
        t.Cedente.CodigoCedente = QString::fromLatin1(e.cedente);
        t.Cedente.DigitoCodigoCedente = QString::fromLatin1(e.digitoCedente);
        t.NossoNumero = QString::fromLatin1(e.nossoNumero);
        EXPECT_EQ(t.CalculaDacNossoNumero(), QString::fromLatin1(e.dac));
    }
}

// Where each bank puts its fields in the 25 free positions (positions 20 to 44 of the code).
TEST(ExemplosBancos, FreeFieldsFollowEachBanksLayout) {
    struct {
        const char* caso;
        const char* banco;
        const char* convenio;
        const char* nossoNumero;
        int registrada;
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
        t.Parcela = QStringLiteral("1");
        EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), QString::fromLatin1(c.campoLivre));
    }
}

// The properties that only some layouts read.
TEST(ExemplosBancos, BankSpecificPropertiesReachTheirLayout) {
    struct {
        const char* caso;
        const char* banco;
        void (*ajusta)(Titulo&);
        const char* campoLivre;      // empty: refused with the message
        const char* nossoNumero;     // as printed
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
        {"Itaú carteira de outro leiaute", "341", [](Titulo& t) { t.Carteira = QStringLiteral("198"); }, "", "",
         "Leiaute de boleto não disponível para a carteira 198 do banco 341."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Titulo t = tituloDeExemplo(c.banco);
        t.CobrancaRegistrada = QLatin1String(c.banco) == QLatin1String("399") ? 0 : 1;
        c.ajusta(t);
        if (*c.campoLivre) {
            EXPECT_EQ(t.CodigoBarra().Codigo.mid(19), QString::fromLatin1(c.campoLivre));
            if (*c.nossoNumero) EXPECT_EQ(t.NossoNumeroImpresso(), QString::fromLatin1(c.nossoNumero));
        } else {
            try {
                t.CodigoBarra();
                ADD_FAILURE() << "accepted";
            } catch (const ErroBoleto& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
            }
        }
    }
}
