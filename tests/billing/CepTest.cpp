// The postal-code lookup against a SOAP peer on 127.0.0.1: a postal code found is stored with
// its city once, an unknown one stores nothing, a service that fails or cannot be reached gives
// 9; the address search lists the service's postal codes and the chosen one is looked up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "billing/U_CEP.h"
#include "FaturamentoTeste.h"
#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "frame/NumEdit.h"
#include "platform/db/Sql.h"
#include "platform/net/SoapXml.h"
#include "soap/WS_CEP/WS_CEP.h"

using billing::TF_CEP;
using fakes::FakeSoap;
using fixtures::Ajuste;
using namespace platform::ui;
namespace soapx = platform::net::soap;

namespace {

// The peer chooses its answer by path and SOAP action together. Both operations share this one
// path, so only the action tells them apart, and a test may route both at once.
constexpr const char* kCaminho = "/WS/ConsultaCepWS.dll/soap/IKorvidCep";
constexpr const char* kConsultaCep = "urn:U_Korvid-IKorvidCep#ConsultaCep";
constexpr const char* kConsultaEndereco = "urn:U_Korvid-IKorvidCep#ConsultaEndereco";

// The members hold pointers, not copies, so they must point at texts that outlive the answer being
// built, as literals do. The order is the one the initialisers follow: city code, postal code as
// eight digits without hyphen, street, state, city, district.
struct Endereco {
    const char *codMunic, *cep, *endereco, *uf, *municipio, *bairro;
};

// The service's answer to an operation: these addresses, in order.
std::string resposta(const char* operacao, std::initializer_list<Endereco> enderecos) {
    // The answer is written from the client's own service description, using its first interface.
    // The operation name must be one that interface has, because the result of the search is
    // dereferenced.
    const auto& m = soap::ws_cep::module();
    const auto& intf = *m.interfaces.begin();
    soapx::Array itens;
    for (const Endereco& e : enderecos) {
        // Each address gets its own struct. With no addresses the loop adds nothing and the answer
        // is a successful one with an empty array, which the empty-answer case needs.
        soapx::Message s = soap::ws_cep::newCepStruct();
        s.set(u"cod_munic", e.codMunic).set(u"cep", e.cep).set(u"endereco", e.endereco).set(u"uf", e.uf);
        s.set(u"nome_munic", e.municipio).set(u"bairro", e.bairro);
        itens.push_back(s);
    }
    return soapx::writeResponse(m, intf, *soapx::findOperation(intf, QString::fromLatin1(operacao)), itens).toStdString();
}

// The parameters a request carried, in order, as texts (the numbers too).
QStringList argumentos(const FakeSoap::Request& r, const char* operacao) {
    // Reading the body with the same description the answers are written with gives the values in
    // the order the operation declares its parameters, so a test can compare them by position.
    const auto& m = soap::ws_cep::module();
    const auto& intf = *m.interfaces.begin();
    const auto& op = *soapx::findOperation(intf, QString::fromLatin1(operacao));
    const auto valores = soapx::readRequest(m, intf, op, QByteArray::fromStdString(r.body));
    QStringList out;
    for (size_t i = 0; i < valores.size(); ++i)
        out << ((op.params.begin() + i)->kind == soapx::Kind::Int ? QString::number(valores[i].toInt()) : valores[i].toString());
    return out;
}

// The first row of a statement, as its texts.
QStringList linha(const char* sql) {
    // No row gives an empty list, so a missing record fails the comparison with the expected texts
    // instead of reading a field that is not there.
    platform::db::Sql s(QString::fromUtf8(sql));
    auto& q = s.Open();
    QStringList out;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) out << q.Fields(i).AsString();
    return out;
}

// A city the demo data lacks, so looking it up has to create it. The service's 85900000 is
// expected back as 85900-000 in the form and in the table.
const Endereco kToledo{"4127700", "85900000", "Rua Barão do Rio Branco", "PR", "Toledo", "Centro"};

}  // namespace

// The library on the demo data, the service on an HTTPS peer that the test CA signed, the
// installation's authentication and client texts set.
class Cep : public billingtest::BibliotecaFaturamento {
protected:
    // A fatal failure in the base SetUp only returns from that function, so it is asked for here
    // before a form is built on a library that is not ready. The count is taken last, before the
    // test body can store anything.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        if (HasFatalFailure()) return;
        host = std::make_unique<Ajuste>("VELMO_SERVICO_CEP", peer.base());
        tela = Form::Create<TF_CEP>(nullptr);
        cepsAntes = conta("cep");
    }
    // The form goes before the library it works on. The pointer is still null when SetUp stopped
    // early.
    void TearDown() override {
        if (tela) tela->Free();
        BibliotecaFaturamento::TearDown();
    }
    long long conta(const char* tabela) { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM velmo_fin.%1").arg(QLatin1String(tabela))).toLongLong(); }
    // The postal codes stored since the test began (the demo data holds some of its own).
    long long cepsNovos() { return conta("cep") - cepsAntes; }
    long long cepsAntes = 0;

    // The settings are members, so they hold from before SetUp to the end of the test. Members are
    // destroyed in reverse order, so the peer outlives the settings that point at it.
    FakeSoap peer{FakeSoap::Mode::Https};
    Ajuste ca{"VELMO_CA_FILE", FakeSoap::caFile()};
    Ajuste hash{"VELMO_SERVICO_CEP_HASH", "hash-da-instalacao"};
    Ajuste info{"VELMO_SERVICO_CEP_INFO", "estacao=CAIXA01"};
    std::unique_ptr<Ajuste> host;
    QPointer<TF_CEP> tela;
};

TEST_F(Cep, AKnownPostalCodeOfAnUnknownCityCreatesTheCityAndStoresThePostalCodeOnce) {
    // Two addresses are answered on purpose: only the first may be used, so São Paulo must leave
    // neither a city nor a postal code behind.
    peer.route(kCaminho, kConsultaCep, {200, resposta("ConsultaCep", {kToledo, {"3550308", "01001000", "Praça da Sé", "SP", "São Paulo", "Sé"}})});
    const long long cidades = conta("cidade");
    // Reading last_value does not advance the sequence as nextval would. The next key is
    // last_value + 1 because the sequence has already been used.
    const long long proxima = db().scalar("SELECT last_value + 1 FROM velmo_fin.sq_cidade").toLongLong();
    // The second pass finds the city and the postal code already stored: the key must be the same
    // and both counts must stay one above the start.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_EQ(tela->Consulta(QStringLiteral("85900-000")), 0);
        const auto& d = tela->Dados;
        EXPECT_EQ(d.IDCidade, proxima);
        EXPECT_EQ(d.CodigoMunicipio, QStringLiteral("4127700"));
        EXPECT_EQ(d.CEP, QStringLiteral("85900-000"));
        EXPECT_EQ(d.Endereco, QStringLiteral("Rua Barão do Rio Branco"));
        EXPECT_EQ(d.UF, QStringLiteral("PR"));
        EXPECT_EQ(d.Municipio, QStringLiteral("Toledo"));
        EXPECT_EQ(d.Bairro, QStringLiteral("Centro"));
        EXPECT_EQ(conta("cidade"), cidades + 1);
        EXPECT_EQ(cepsNovos(), 1);
    }
    const QString chave = QString::number(proxima);
    EXPECT_EQ(linha("SELECT id_cidade, codigo, descricao, uf, codigo_municipio_ibge FROM velmo_fin.cidade WHERE descricao = 'Toledo'"),
              (QStringList{chave, chave, "Toledo", "PR", "4127700"}));
    EXPECT_EQ(linha("SELECT cep, logradouro, codigo_cidade, bairro FROM velmo_fin.cep WHERE cep = '85900-000'"),
              (QStringList{"85900-000", "Rua Barão do Rio Branco", chave, "Centro"}));
    // Sent without the hyphen, with the installation's texts.
    const auto rq = peer.requests();
    // Stops here when the count differs, because rq[0] is read next. Two requests also show that a
    // stored postal code does not keep the second lookup from asking the service.
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(argumentos(rq[0], "ConsultaCep"), (QStringList{"hash-da-instalacao", "85900000", "estacao=CAIXA01"}));
}

TEST_F(Cep, APostalCodeOfAKnownCityTakesItsKey) {
    peer.route(kCaminho, kConsultaCep, {200, resposta("ConsultaCep", {{"4106902", "80010000", "Praça Tiradentes", "PR", "Curitiba", "Centro"}})});
    const long long cidades = conta("cidade");
    ASSERT_EQ(tela->Consulta(QStringLiteral("80010-000")), 0);
    // Curitiba is in the demo data under key 2, so the lookup takes that key and the number of
    // cities stays as it was.
    EXPECT_EQ(tela->Dados.IDCidade, 2);
    EXPECT_EQ(conta("cidade"), cidades);
    EXPECT_EQ(db().scalar("SELECT codigo_cidade FROM velmo_fin.cep WHERE cep = '80010-000'").toLongLong(), 2);
}

TEST_F(Cep, UnknownFailingOrUnreachableServicesStoreNothing) {
    std::string fechado;
    {
        // This peer lives only inside the block. Its address is kept after it is gone, so nothing
        // answers there and the connection is refused.
        FakeSoap sumiu(FakeSoap::Mode::Https);
        fechado = sumiu.base();
    }
    // The prefix in the path pairs with the same prefix in the case's host, so one peer serves
    // both the empty answer and the fault.
    peer.route("/vazio" + std::string(kCaminho), kConsultaCep, {200, resposta("ConsultaCep", {})});
    peer.route("/falha" + std::string(kCaminho), kConsultaCep,
               {500, soapx::writeFault(soapx::Version::Soap11, "SOAP-ENV:Server", "Hash de autenticação inválido").toStdString()});
    // An answer without addresses gives -1, which sets it apart from the 9 shared by a fault, a
    // refused connection and a plain http address.
    struct Caso {
        const char* nome;
        std::string host;
        int resultado;
    } casos[] = {
        {"resposta vazia", peer.base() + "/vazio", -1},
        {"falha do serviço", peer.base() + "/falha", 9},
        {"conexão recusada", fechado, 9},
        {"endereço sem conexão segura", "http://127.0.0.1:1", 9},
    };
    const long long cidades = conta("cidade");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Hides the fixture's host for this one case. The form already exists, so the address has
        // to be read at each lookup and not when the form is created.
        Ajuste host("VELMO_SERVICO_CEP", c.host);
        // A leftover from an earlier lookup: a failed one must clear it, or the caller could take
        // old data for the answer.
        tela->Dados.CEP = QStringLiteral("de antes");
        EXPECT_EQ(tela->Consulta(QStringLiteral("85900-000")), c.resultado);
        EXPECT_EQ(tela->Dados.CEP, QString());
        EXPECT_EQ(conta("cidade"), cidades);
        EXPECT_EQ(cepsNovos(), 0);
    }
    Ajuste semHost("VELMO_SERVICO_CEP");
    EXPECT_EQ(tela->Consulta(QStringLiteral("85900-000")), 9);
}

TEST_F(Cep, TheAddressSearchListsThePostalCodesAndTheChosenOneIsLookedUp) {
    // The wanted address comes second, so choosing it proves that the focused row is used and not
    // simply the first one.
    peer.route(kCaminho, kConsultaEndereco,
               {200, resposta("ConsultaEndereco", {{"4127700", "85900010", "Rua Barão do Rio Branco", "PR", "Toledo", "Centro"}, kToledo})});
    peer.route(kCaminho, kConsultaCep, {200, resposta("ConsultaCep", {kToledo})});
    // Registered before Pesquisa is called, because the handler runs while the search window is
    // open inside that call. A failed ASSERT in it leaves only the handler, not the test.
    script.ExpectModal("F_CEP", [&](Form& f) {
        auto& t = static_cast<TF_CEP&>(f);
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Pesquisa CEP"));
        EXPECT_EQ(t.spnLimite->Value(), 30);
        t.edtEnd->TypeText(QStringLiteral("Barão do Rio Branco"));
        t.edtMunic->TypeText(QStringLiteral("Toledo"));
        t.edtUf->TypeText(QStringLiteral("PR"));
        t.btnLocalizar->Click();
        ASSERT_EQ(t.grdCEP->ViewRowCount(), 2);
        const QStringList titulos{"CEP", "Endereco", "Bairro", "Municipio", "UF"};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(t.grdCEP->Columns()[size_t(c)].Caption, titulos[c]);
        // The service sent 85900010 and the list shows it with the hyphen.
        EXPECT_EQ(t.grdCEP->ViewText(0, "Cep"), QStringLiteral("85900-010"));
        EXPECT_EQ(t.grdCEP->ViewText(1, "Cep"), QStringLiteral("85900-000"));
        EXPECT_EQ(t.grdCEP->ViewText(1, "Endereco"), QStringLiteral("Rua Barão do Rio Branco"));
        EXPECT_EQ(t.grdCEP->ViewText(1, "Municipio"), QStringLiteral("Toledo"));
        EXPECT_EQ(t.grdCEP->ViewText(1, "Uf"), QStringLiteral("PR"));
        EXPECT_EQ(t.ActiveControl(), t.grdCEP);
        t.grdCEP->FocusViewRow(1);
        t.B_OK->Click();
    });
    // The search ends with a lookup of the chosen row, so one postal code is stored although two
    // were listed, and the peer sees a search followed by a lookup.
    ASSERT_EQ(tela->Pesquisa(), 0);
    EXPECT_EQ(tela->Dados.CEP, QStringLiteral("85900-000"));
    EXPECT_EQ(cepsNovos(), 1);
    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(argumentos(rq[0], "ConsultaEndereco"),
              (QStringList{"hash-da-instalacao", "Barão do Rio Branco", "", "Toledo", "PR", "30", "estacao=CAIXA01"}));
    EXPECT_EQ(argumentos(rq[1], "ConsultaCep")[1], QStringLiteral("85900000"));

    // Closed without OK: -2, no postal code asked.
    script.ExpectModal("F_CEP", [](Form& f) { static_cast<TF_CEP&>(f).B_Cancela->Click(); });
    EXPECT_EQ(tela->Pesquisa(), -2);
    EXPECT_EQ(peer.requests().size(), 2u);
}

TEST_F(Cep, AFailingAddressSearchRaisesTheServicesFaultAndKeepsTheList) {
    // A first search that works puts one row in the list, so there is something to keep when the
    // next one fails.
    peer.route(kCaminho, kConsultaEndereco, {200, resposta("ConsultaEndereco", {kToledo})});
    tela->btnLocalizarClick(tela->btnLocalizar);
    ASSERT_EQ(tela->grdCEP->ViewRowCount(), 1);
    // Routing the same path and action again replaces the earlier answer.
    peer.route(kCaminho, kConsultaEndereco,
               {500, soapx::writeFault(soapx::Version::Soap11, "SOAP-ENV:Server", "Hash de autenticação inválido").toStdString()});
    try {
        tela->btnLocalizarClick(tela->btnLocalizar);
        FAIL() << "the fault was swallowed";
    } catch (const soapx::SoapFault& f) {
        EXPECT_EQ(f.text, QStringLiteral("Hash de autenticação inválido"));
        // The installation's authentication text travels in the request and must not show up in
        // the message of the exception.
        EXPECT_EQ(QString::fromUtf8(f.what()).indexOf(QLatin1String("hash-da-instalacao")), -1);
    }
    EXPECT_EQ(tela->grdCEP->ViewText(0, "Cep"), QStringLiteral("85900-000"));
}
