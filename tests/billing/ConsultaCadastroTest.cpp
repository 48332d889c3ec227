// The taxpayer-registry query against a fake document server: the request it sends, the result
// codes of the answers, the day's cache and the interactive mode.
#include <QByteArray>

#include "billing/FakeServidorDocumentos.h"
#include "billing/FaturamentoTeste.h"
#include "billing/U_SEFAZ.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"

#include <QRadioButton>

namespace {

using billingtest::infCad;
using billingtest::retConsCad;

constexpr char kCnpjCliente[] = "34.567.812/0001-35";   // customer 1, state registration 9012345678

class ConsultaCadastro : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        qputenv("VELMO_EDOC_TIMEOUT_MS", "400");
        parametros(demo::Empresa, "M", "grupo 1&x", "usuario", "s3nh@:secreta");
        parametros(demo::EmpresaDistribuidora, "M", "grupo2", "outro", "outra");
        sefaz = platform::ui::Form::Create<billing::TF_SEFAZ>(nullptr);
    }
    void TearDown() override {
        sefaz->Free();
        qunsetenv("VELMO_EDOC_TIMEOUT_MS");
        BibliotecaFaturamento::TearDown();
    }
    void parametros(int empresa, const char* mensageiro, const char* grupo, const char* usuario, const char* senha) {
        executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
                   "edoc_senha, mensageiro) VALUES (" + std::to_string(empresa) + ", '127.0.0.1', " +
                   std::to_string(server.port()) + ", " + parametros::Valor(grupo).sql + ", " + parametros::Valor(usuario).sql +
                   ", " + parametros::Valor(senha).sql + ", " + parametros::Valor(mensageiro).sql +
                   ") ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta,"
                   " edoc_grupo = EXCLUDED.edoc_grupo, edoc_usuario = EXCLUDED.edoc_usuario, edoc_senha = EXCLUDED.edoc_senha,"
                   " mensageiro = EXCLUDED.mensageiro");
    }
    int consulta(int empresa = demo::Empresa) { return sefaz->ConsultaCNPJ(empresa, QString::fromLatin1(kCnpjCliente), "PR"); }
    std::string linhasCache() { return valorSql("SELECT count(*) FROM velmo.cache_cadastro"); }

    billingtest::FakeServidorDocumentos server;
    billing::TF_SEFAZ* sefaz = nullptr;
};

TEST_F(ConsultaCadastro, TheRequestCarriesTheGivenCompanysGroupEncodedAndItsAccountInTheHeaderOnly) {
    server.responde(retConsCad("111", "Consulta cadastro com uma ocorrência", infCad("9012345678", "1")));
    EXPECT_EQ(consulta(demo::EmpresaDistribuidora), 0);
    executaSql("DELETE FROM velmo.cache_cadastro");   // kept per CNPJ and state, whoever asked
    consulta(demo::Empresa);
    auto p = server.pedidos();
    ASSERT_EQ(p.size(), 2u);
    // Company 2 asked, though company 1 is the session's.
    EXPECT_EQ(p[0].path, "/VoruzizEROVad/nfe/conscad");
    EXPECT_EQ(p[0].grupo, "grupo2");
    EXPECT_EQ(p[0].cnpj, "23.456.789/0001-95");
    EXPECT_EQ(p[0].headerGrupo, "grupo2");
    EXPECT_EQ(p[0].headerCnpj, "23.456.789/0001-95");
    EXPECT_EQ(p[0].headerEncode, "true");
    EXPECT_EQ(p[0].cnpjConsulta, kCnpjCliente);
    EXPECT_EQ(p[0].uf, "PR");
    EXPECT_EQ(p[0].authorization, "Basic " + QByteArray("outro:outra").toBase64().toStdString());
    // Company 1's group holds a blank and an ampersand: both travel encoded, as one value.
    EXPECT_EQ(p[1].grupo, "grupo 1&x");
    EXPECT_NE(p[1].query.find("grupo=grupo%201%26x&cnpj=12.345.678%2F0001-95&CNPJConsCad=34.567.812%2F0001-35&UF=PR"),
              std::string::npos)
        << p[1].query;
    EXPECT_EQ(p[1].authorization, "Basic " + QByteArray("usuario:s3nh@:secreta").toBase64().toStdString());
    EXPECT_EQ(p[1].query.find("s3nh"), std::string::npos);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.cache_cadastro WHERE xml LIKE '%s3nh%'"), "0");
}

TEST_F(ConsultaCadastro, ResultCodesOfTheAnswers) {
    const std::string enderecoOutro = "<ender><xLgr>Rua B</xLgr><nro>2</nro><xBairro>Vila</xBairro><xMun>Cascavel</xMun><CEP>85801000</CEP></ender>";
    struct Caso {
        const char* nome;
        std::string resposta;
        int resultado;
        const char* situacao;
        const char* motivo;
        const char* ie;
    };
    const Caso casos[] = {
        {"111 habilitado", retConsCad("111", "Uma ocorrência", infCad("9012345678", "1")), 0, "111", "Uma ocorrência", "9012345678"},
        {"111 não habilitado", retConsCad("111", "Uma ocorrência", infCad("9012345678", "0")), 1, "111", "Uma ocorrência", "9012345678"},
        {"112 outra IE primeiro, uma posterior habilitada",
         retConsCad("112", "Várias", infCad("111", "0") + infCad("222", "1", "Filial", enderecoOutro) + infCad("9012345678", "0")), 0,
         "112", "Várias", "222"},
        {"112 a IE do cliente primeiro, não habilitada",
         retConsCad("112", "Várias", infCad("90.123.456-78", "0") + infCad("222", "1")), 1, "112", "Várias", "90.123.456-78"},
        {"112 sem cadastro", retConsCad("112", "Várias", ""), -1, "", "Várias", ""},
        {"outro status", retConsCad("259", "CNPJ não cadastrado", ""), -1, "259", "CNPJ não cadastrado", ""},
        {"erro do servidor", "EspdManNFeException|Certificado; vencido EXCEPTION", -1, "", "Certificado vencido ", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("DELETE FROM velmo.cache_cadastro");
        server.responde(c.resposta);
        EXPECT_EQ(consulta(), c.resultado);
        EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, QString::fromUtf8(c.situacao));
        EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, QString::fromUtf8(c.motivo));
        EXPECT_EQ(sefaz->XMLCadastro.IE, QString::fromUtf8(c.ie));
    }
    EXPECT_EQ(sefaz->XMLCadastro.CEP, "");
    // The enabled branch's address, with its postal code shown as 99999-999.
    server.responde(casos[2].resposta);
    executaSql("DELETE FROM velmo.cache_cadastro");
    consulta();
    EXPECT_EQ(sefaz->XMLCadastro.CEP, "85801-000");
    EXPECT_EQ(sefaz->R_endereco1->text(), "Rua B 2 Vila Cascavel-PR");
    EXPECT_EQ(sefaz->L_nome->text(), "Filial");
}

TEST_F(ConsultaCadastro, RegistrationFieldsEntitiesAndTheCityOfTheMunicipalCode) {
    server.responde(retConsCad("111", "Ok",
        "<infCad><IE>9012345678</IE><CNPJ>34567812000135</CNPJ><UF>PR</UF><cSit>1</cSit>"
        "<xNome>Bom Pre&#231;o &amp; Cia</xNome><xFant>Bom</xFant><xRegApur>NORMAL</xRegApur><CNAE>4711301</CNAE>"
        "<ender><xLgr>Avenida Brasil</xLgr><nro>1520</nro><xCpl>Loja 2</xCpl><xBairro>Centro</xBairro>"
        "<cMun>4104808</cMun><xMun>-</xMun><CEP>85.801-000</CEP></ender></infCad>"));
    EXPECT_EQ(consulta(), 0);
    const billing::TXMLCadastro& c = sefaz->XMLCadastro;
    EXPECT_EQ(c.Nome, QStringLiteral("Bom Preço & Cia"));
    EXPECT_EQ(c.Endereco, "Avenida Brasil, Loja 2");
    EXPECT_EQ(c.Cidade, "Cascavel");
    EXPECT_EQ(c.CEP, "85801-000");
    EXPECT_EQ(c.CNAE, "4711301");
    EXPECT_EQ(c.RegimeApuracao, "NORMAL");
}

// An answer with a NUL, a control character or a letter in a code is refused whole, naming the
// field: no registration read, nothing kept in the cache.
TEST_F(ConsultaCadastro, AnAnswerWithACharacterItsFieldDoesNotAdmitIsRefusedAndNothingIsKept) {
    using billingtest::infCad;
    const std::string nul(1, '\0');
    const std::string ender = "<ender><xLgr>Rua\nA</xLgr><nro>1</nro><CEP>85801000</CEP></ender>";
    struct Caso {
        const char* nome;
        std::string resposta;
        const char* motivo;
    };
    const Caso casos[] = {
        {"a NUL in the name", retConsCad("111", "Ok", infCad("9012345678", "1", "Bom" + nul + "Preço")),
         "ela contém o caractere de código 0x00 na posição 164"},
        {"a NUL by reference", retConsCad("111", "Ok", infCad("9012345678", "1", "Bom&#1;Preço")),
         "o campo xNome contém o caractere de código 0x01, que ele não admite"},
        {"a letter in the CNPJ", "<retConsCad><infCons><cStat>111</cStat><xMotivo>Ok</xMotivo><infCad><IE>1</IE>"
                                 "<CNPJ>3456781200013X</CNPJ><cSit>1</cSit></infCad></infCons></retConsCad>",
         "o campo CNPJ contém o caractere \"X\", que ele não admite"},
        {"a letter in the status", retConsCad("11a", "Ok", infCad("9012345678", "1")), "o campo cStat contém o caractere \"a\", que ele não admite"},
        {"a line break in the street", retConsCad("111", "Ok", infCad("9012345678", "1", "Cliente", ender)),
         "o campo xLgr contém o caractere de código 0x0A, que ele não admite"},
        {"the second registration of several", retConsCad("112", "Várias", infCad("111", "0") + infCad("222", "1", "Fi&#27;lial")),
         "o campo xNome contém o caractere de código 0x1B, que ele não admite"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("DELETE FROM velmo.cache_cadastro");
        server.responde(c.resposta);
        EXPECT_EQ(consulta(), -1);
        EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "");
        EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno,
                  QStringLiteral("Resposta da consulta de cadastro recusada: %1. Nada foi gravado.").arg(QString::fromUtf8(c.motivo)));
        EXPECT_EQ(sefaz->XMLCadastro.Nome, "");
        EXPECT_EQ(linhasCache(), "0");
    }
}

TEST_F(ConsultaCadastro, FailuresGiveMinusOneWithTheReason) {
    server.responde(retConsCad("111", "Ok", infCad("9012345678", "1")));
    server.atraso(900);
    EXPECT_EQ(consulta(), -1);
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "");
    EXPECT_FALSE(sefaz->XMLCadastro.MotivoRetorno.isEmpty());
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno.indexOf("s3nh"), -1);
    EXPECT_EQ(linhasCache(), "0");
    server.atraso(0);

    executaSql("UPDATE velmo_nfe.parametros SET mensageiro = 'N' WHERE codigo_empresa = 1");
    server.limpa();
    EXPECT_EQ(consulta(), -1);
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "");
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno,
              QStringLiteral("Consulta de cadastro pelo componente fiscal não disponível nesta versão."));
    EXPECT_TRUE(server.pedidos().empty());

    executaSql("DELETE FROM velmo_nfe.parametros WHERE codigo_empresa = 1");
    EXPECT_EQ(consulta(), -1);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, QStringLiteral("Parametros NFE não configurado para a empresa"));
}

TEST_F(ConsultaCadastro, TheDaysCacheByTheServersClock) {
    server.responde(retConsCad("111", "Ok", infCad("9012345678", "1")));
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(linhasCache(), "1");
    // Under a day later, by the server's clock: the kept answer, no request.
    executaSql("SET LOCAL velmo.sysdate_offset = '23 hours'");
    server.responde(retConsCad("111", "Ok", infCad("9012345678", "0")));
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(server.pedidos().size(), 1u);
    // Over a day: asked again, and the newer answer replaces the older.
    executaSql("SET LOCAL velmo.sysdate_offset = '25 hours'");
    EXPECT_EQ(consulta(), 1);
    EXPECT_EQ(server.pedidos().size(), 2u);
    EXPECT_EQ(linhasCache(), "1");

    // A kept text without a status is no answer.
    executaSql("UPDATE velmo.cache_cadastro SET xml = '<retConsCad></retConsCad>'");
    server.responde(retConsCad("111", "Ok", infCad("9012345678", "1")));
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(server.pedidos().size(), 3u);

    // An answer over 4,000 characters is used but not kept.
    executaSql("DELETE FROM velmo.cache_cadastro");
    server.responde(retConsCad("111", "Ok", infCad("9012345678", "1", std::string(4100, 'N'))));
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Nome.size(), 4100);
    EXPECT_EQ(linhasCache(), "0");
}

TEST_F(ConsultaCadastro, InteractiveModeComparesThePostalCodesAddress) {
    server.responde(retConsCad("111", "Ok",
        infCad("9012345678", "1", "Bom Preço", "<ender><xLgr>Av Brasil</xLgr><nro>1</nro><xBairro>Centro</xBairro>"
                                               "<xMun>Cascavel</xMun><CEP>85801000</CEP></ender>")));
    const auto consultaDaBiblioteca = billing::TF_SEFAZ::ConsultaCep;
    billing::TF_SEFAZ::ConsultaCep = [](const QString& cep) {
        EXPECT_EQ(cep, "85801000");
        return billing::EnderecoCep{0, "Avenida Brasil", "Centro", "Cascavel", "PR"};
    };
    script.ExpectModal("F_SEFAZ", [](platform::ui::Form& f) {
        auto& s = static_cast<billing::TF_SEFAZ&>(f);
        EXPECT_TRUE(s.Panel1->isHidden());
        EXPECT_EQ(s.LTipoDocumento->text(), "CNPJ");
        s.cmbUF->SetItemIndex(s.cmbUF->findText("PR"));
        s.cxButton1->click();
        EXPECT_FALSE(s.Panel1->isHidden());
        EXPECT_TRUE(s.b_confirmar->isEnabled());
        EXPECT_EQ(s.R_endereco2->text(), "Avenida Brasil Centro Cascavel-PR");
        s.R_endereco2->setChecked(true);
        s.b_confirmar->click();
    });
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(demo::Empresa, QString::fromLatin1(kCnpjCliente)), 0);
    billing::TF_SEFAZ::ConsultaCep = consultaDaBiblioteca;
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "Avenida Brasil");
    EXPECT_EQ(sefaz->XMLCadastro.Numero, "");
}

}  // namespace
