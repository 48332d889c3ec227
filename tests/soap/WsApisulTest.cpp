// The trip-registration (SMP) proxy: its contract tables, the wire form of what the monitoring
// screen sends and reads, and the factory's addresses.
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "soap/ApisulLogProd/ApisulLogProd.h"
#include "soap/ApisulLogProd/ApisulLogProdTables.h"

namespace ws_apisul_teste {
using namespace platform::net::soap;
using namespace soap::apisullogprod;
using fakes::FakeSoap;
using fixtures::Ajuste;
using platform::net::NetError;

namespace {

const std::string kDc = "http://schemas.datacontract.org/2004/07/ApisulLog.";
const std::string kPath = "/ApisulLog.Integracao.SMP.svc";

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The elements of an XML text in document order, each as "namespace|name".
std::vector<std::string> elementos(const QByteArray& xml) {
    std::vector<std::string> r;
    QXmlStreamReader x(xml);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement) r.push_back((x.namespaceUri().toString() + u'|' + x.name().toString()).toStdString());
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return r;
}
// The element names under the first element called `dentro` (its whole subtree), in order.
std::vector<std::string> sob(const QByteArray& xml, const std::string& dentro) {
    std::vector<std::string> r;
    QXmlStreamReader x(xml);
    int profundidade = -1;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (profundidade >= 0) {
                ++profundidade;
                r.push_back(x.name().toString().toStdString());
            } else if (x.name().toString().toStdString() == dentro) {
                profundidade = 0;
            }
        } else if (t == QXmlStreamReader::EndElement && profundidade >= 0) {
            if (profundidade-- == 0) break;
        }
    }
    return r;
}

const Operation& operacao(const char* nome) { return *findOperation(ISMPDef(), QString::fromLatin1(nome)); }

QByteArray pedido(const char* op, std::vector<Value> args) { return writeRequest(module(), ISMPDef(), operacao(op), args); }

}  // namespace

// The service's contract as its description gives it: every type class with its element class,
// members in ordinal order after those of the base contract (each in its declaring contract's
// namespace), the lists with their item names, and twelve operations taking the token first.
TEST(WsApisul, TheTablesFollowTheServiceContract) {
    const Module& m = module();
    Registry& reg = Registry::instance();
    EXPECT_EQ(m.classes.size(), 44u);
    EXPECT_EQ(m.arrays.size(), 19u);
    EXPECT_EQ(m.aliases.size(), 44u);
    for (const ClassDef& c : m.classes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(c.name), std::string(c.xmlName) + "2");
        EXPECT_EQ(reg.find(m, c.xmlName).cls, &c) << "element class";
        EXPECT_EQ(std::string(c.ns).rfind(kDc, 0), 0u) << c.ns;
        for (const Member& mb : c.members) {
            const bool valor = mb.kind != Kind::String && mb.kind != Kind::Class && mb.kind != Kind::Array;
            if (!valor) EXPECT_TRUE(mb.flags & Nillable) << mb.name;
            EXPECT_EQ(mb.flags & Always, 0u) << mb.name;
            if (mb.kind == Kind::Array) {
                ASSERT_NE(mb.itemName, nullptr) << mb.name;
                EXPECT_STREQ(mb.itemName, reg.array(m, mb.type).itemName) << mb.name;
            }
        }
    }
    for (const ArrayDef& a : m.arrays) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(std::string(a.name), std::string("ArrayOf") + a.itemName);
        const ClassDef& item = reg.cls(m, a.itemType);
        EXPECT_STREQ(item.xmlName, a.itemName);
        EXPECT_STREQ(item.ns, a.ns);
    }
    // A derived contract carries its base's members first, in the base's namespace; its own
    // follow in ordinal order.
    const std::pair<const char*, const char*> bases[] = {
        {"SMPPontoReprogramacaoModeloIntegracao2", "SMPPontoModeloIntegracao2"},
        {"RetornoMensagemModelo2", "RetornoModelo2"},
        {"RetornoInsereSMP2", "RetornoMensagemModelo2"},
        {"RetornoBuscaSMP2", "RetornoModelo2"},
        {"RetornoBuscaListaSMP2", "RetornoModelo2"},
        {"RetornoCancelaSMP2", "RetornoModelo2"},
        {"RetornoInserePontoSMP2", "RetornoMensagemModelo2"},
        {"RetornoFinalizaSMP2", "RetornoModelo2"},
        {"RetornoBuscaTiposCarga2", "RetornoModelo2"},
        {"RetornoBuscaTipoCarga2", "RetornoModelo2"},
        {"RetornoBuscaSMPPlanoViagem2", "RetornoModelo2"},
        {"RetornoAtualizaPreSMPCarregamento2", "RetornoMensagemModelo2"},
        {"RetornoReprogramaSMP2", "RetornoMensagemModelo2"},
        {"RetornoInserePreSMP2", "RetornoMensagemModelo2"},
    };
    auto herdados = [&](const ClassDef& c) {
        for (auto& [d, b] : bases)
            if (std::strcmp(d, c.name) == 0) return reg.cls(m, b).members.size();
        return size_t(0);
    };
    for (const ClassDef& c : m.classes) {
        SCOPED_TRACE(c.name);
        const size_t n = herdados(c);
        const char* antes = "";
        for (size_t i = 0; i < c.members.size(); ++i) {
            const Member& mb = c.members.begin()[i];
            if (i < n) {
                const ClassDef* base = nullptr;
                for (auto& [d, b] : bases)
                    if (std::strcmp(d, c.name) == 0) base = &reg.cls(m, b);
                const Member& deles = base->members.begin()[i];
                EXPECT_STREQ(mb.name, deles.name);
                const char* nsBase = deles.ns ? deles.ns : base->ns;
                EXPECT_STREQ(mb.ns ? mb.ns : c.ns, nsBase) << mb.name;
                continue;
            }
            EXPECT_EQ(mb.ns, nullptr) << mb.name;
            EXPECT_LT(std::strcmp(antes, mb.name), 0) << mb.name << " after " << antes;
            antes = mb.name;
        }
    }
    const char* ops[] = {"InsereSMP",       "BuscaSMP",       "BuscaListaSMP",       "CancelaSMP",
                         "InserePontoSMP",  "FinalizaSMP",    "BuscaTiposCarga",     "BuscaTipoCarga",
                         "BuscaSMPPlanoViagem", "AtualizaPreSMPCarregamento", "ReprogramaSMP", "InserePreSMP"};
    const InterfaceDef& i = ISMPDef();
    EXPECT_EQ(i.style, Style::Document);
    EXPECT_EQ(i.version, Version::Soap11);
    EXPECT_STREQ(i.encoding, "utf-8");
    ASSERT_EQ(i.operations.size(), 12u);
    size_t k = 0;
    for (const Operation& o : i.operations) {
        SCOPED_TRACE(o.name);
        EXPECT_STREQ(o.name, ops[k++]);
        EXPECT_EQ(soapAction(i, o), QStringLiteral("http://tempuri.org/ISMP/") + QString::fromLatin1(o.name));
        EXPECT_EQ(std::string(o.result.name), std::string(o.name) + "Result");
        EXPECT_TRUE(o.result.flags & Nillable);
        EXPECT_STREQ(o.result.ns, reg.cls(m, o.result.type).ns);
        ASSERT_GE(o.params.size(), 1u);
        EXPECT_STREQ(o.params.begin()->name, "token");
        EXPECT_EQ(o.params.begin()->kind, Kind::Int);
        for (const Param& p : o.params) {
            if (p.kind == Kind::Class || p.kind == Kind::Array) {
                EXPECT_TRUE(p.flags & Nillable) << p.name;
                const TypeRef t = reg.find(m, p.type);
                EXPECT_STREQ(p.ns, t.cls ? t.cls->ns : t.array->ns) << p.name;
            } else {
                EXPECT_EQ(p.ns, nullptr) << p.name;
            }
        }
    }
    EXPECT_STREQ(operacao("InserePontoSMP").params.begin()[1].itemName, "SMPPontoModeloIntegracao");
    EXPECT_STREQ(operacao("InserePontoSMP").params.begin()[2].name, "idSMP");
    EXPECT_EQ(std::string(operacao("InserePreSMP").result.ns), kDc + "Negocio.Integracao.Modelo.Retorno");
}

// Only what a setter touched travels, whatever its value; the element class writes as its type
// class does.
TEST(WsApisul, OnlyMembersSetTravelAndTheirZeroOrEmptyValuesToo) {
    const QByteArray vazio = pedido("CancelaSMP", {4711, newMessage("CancelaSMPModeloIntegracao2")});
    EXPECT_EQ(sob(vazio, "cancelaSMPModeloIntegracao"), std::vector<std::string>{});
    EXPECT_NE(vazio.indexOf("cancelaSMPModeloIntegracao"), -1) << vazio.toStdString();

    Message busca = newMessage("BuscaSMPModeloIntegracao2");
    busca.set(u"NumeroSMP", 0);
    const QByteArray zero = pedido("BuscaSMP", {4711, busca});
    EXPECT_EQ(sob(zero, "buscaSMPModeloIntegracao"), std::vector<std::string>{"NumeroSMP"});
    EXPECT_NE(zero.indexOf(">0</"), -1) << zero.toStdString();

    Message s = newMessage("SMPModeloIntegracao");
    s.set(u"Observacao", QString());
    Message s2 = newMessage("SMPModeloIntegracao2");
    s2.set(u"Observacao", QString());
    const QByteArray a = pedido("InsereSMP", {4711, s}), b = pedido("InsereSMP", {4711, s2});
    EXPECT_EQ(a, b);
    EXPECT_EQ(sob(a, "smp"), std::vector<std::string>{"Observacao"});
    // The token and the message in the service's namespace; the members in the contract's.
    const auto e = elementos(a);
    EXPECT_NE(std::find(e.begin(), e.end(), "http://tempuri.org/|token"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "http://tempuri.org/|smp"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), kDc + "Integracao.Modelo|Observacao"), e.end());
}

// A re-planned point writes a point's members and then its own; lists hold one element per item
// named by the item type.
TEST(WsApisul, AReprogrammedPointWritesThePointsMembersThenItsStatus) {
    Message p = newMessage("SMPPontoReprogramacaoModeloIntegracao");
    p.set(u"StatusPonto", 3);
    p.set(u"TempoPermanencia", 1);
    p.set(u"Identificador", QStringLiteral("7 - Mercado Central"));
    p.set(u"CEP", QStringLiteral("85812000"));
    Message r = newMessage("ReprogramaSMPModeloIntegracao");
    r.set(u"NumeroSMP", 1234);
    r.set(u"Pontos", Array{p, p});
    const QByteArray xml = pedido("ReprogramaSMP", {4711, r});
    EXPECT_EQ(sob(xml, "reprogramacaoModeloIntegracao"),
              (std::vector<std::string>{"NumeroSMP", "Pontos", "SMPPontoReprogramacaoModeloIntegracao", "CEP", "Identificador", "TempoPermanencia",
                                        "StatusPonto", "SMPPontoReprogramacaoModeloIntegracao", "CEP", "Identificador", "TempoPermanencia",
                                        "StatusPonto"}))
        << xml.toStdString();
}

// An answer as the service writes it: prefixes of its own, the base contract's members in their
// namespace; what it leaves out stays unset.
TEST(WsApisul, AnAnswerMarksWhatItCarriesAndKeepsMessagesInOrder) {
    const std::string resposta = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>
<InsereSMPResponse xmlns="http://tempuri.org/"><InsereSMPResult xmlns:a="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
<MensagensErro xmlns="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno">
<RetornoMensagem><Codigo>11</Codigo><Mensagem>Placa inválida</Mensagem></RetornoMensagem>
<RetornoMensagem><Codigo>12</Codigo><Mensagem i:nil="true"/></RetornoMensagem>
<RetornoMensagem><Codigo>13</Codigo><Mensagem>Motorista bloqueado</Mensagem></RetornoMensagem>
</MensagensErro>
<TransacaoOk xmlns="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno">false</TransacaoOk>
<MensagensAviso i:nil="true" xmlns="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno"/>
<a:AnoSMP>2026</a:AnoSMP>
</InsereSMPResult></InsereSMPResponse></s:Body></s:Envelope>)";
    FakeSoap peer;
    peer.route("/smp", "http://tempuri.org/ISMP/InsereSMP", {200, resposta});
    const Message r = GetISMP(false, qs(peer.url("/smp")))->InsereSMP(4711, newMessage("SMPModeloIntegracao"));
    EXPECT_FALSE(r.isStored(u"NumeroSMP"));
    EXPECT_EQ(r.get(u"NumeroSMP").toInt(), 0);
    EXPECT_TRUE(r.isStored(u"AnoSMP"));
    EXPECT_EQ(r.get(u"AnoSMP").toInt(), 2026);
    EXPECT_TRUE(r.isStored(u"TransacaoOk"));
    EXPECT_FALSE(r.get(u"TransacaoOk").toBool());
    EXPECT_TRUE(r.isStored(u"MensagensAviso"));
    EXPECT_TRUE(r.get(u"MensagensAviso").isNil());
    EXPECT_FALSE(r.isStored(u"MensagensSucesso"));
    const Array& erros = r.get(u"MensagensErro").array();
    ASSERT_EQ(erros.size(), 3u);
    EXPECT_EQ(erros[0].message().get(u"Codigo").toInt(), 11);
    EXPECT_EQ(erros[0].message().get(u"Mensagem").toString(), QStringLiteral("Placa inválida"));
    EXPECT_TRUE(erros[1].message().get(u"Mensagem").isNil());
    EXPECT_EQ(erros[2].message().get(u"Mensagem").toString(), QStringLiteral("Motorista bloqueado"));

    // What we write of the same result puts every member in its declaring contract's namespace.
    Message eco = newMessage("RetornoInsereSMP");
    eco.set(u"TransacaoOk", true);
    eco.set(u"NumeroSMP", 98);
    const auto e = elementos(writeResponse(module(), ISMPDef(), operacao("InsereSMP"), eco));
    EXPECT_NE(std::find(e.begin(), e.end(), kDc + "Modelo.Retorno|TransacaoOk"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), kDc + "Integracao.Modelo.Retorno|NumeroSMP"), e.end());

    // An answer without its result element gives a result with nothing set.
    peer.route("/vazio", "http://tempuri.org/ISMP/CancelaSMP",
               {200, R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><CancelaSMPResponse xmlns="http://tempuri.org/"/></s:Body></s:Envelope>)"});
    const Message c = GetISMP(false, qs(peer.url("/vazio")))->CancelaSMP(1, newMessage("CancelaSMPModeloIntegracao"));
    EXPECT_FALSE(c.isStored(u"SMPCancelada"));
    EXPECT_FALSE(c.isStored(u"TransacaoOk"));
}

// The default address is on the configured https host; the description path ends in
// "?singleWsdl" with its service and port; a given address stands; the caller's transport stays.
TEST(WsApisul, TheFactoryBindsTheConfiguredHostOrTheGivenAddress) {
    {
        Ajuste semHost("VELMO_SERVICO_SMP");
        try {
            GetISMP();
            FAIL() << "an address without a host";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O endereço do serviço de registro de viagens (SMP) não está configurado (VELMO_SERVICO_SMP)"));
        }
        Ajuste http("VELMO_SERVICO_SMP", "http://smp.exemplo.com.br");
        EXPECT_THROW(GetISMP(), NetError);
    }
    Ajuste host("VELMO_SERVICO_SMP", "https://smp.exemplo.com.br/");
    EXPECT_EQ(GetISMP()->rio().url, QStringLiteral("https://smp.exemplo.com.br/ApisulLog.Integracao.SMP.svc"));
    auto pelaDescricao = GetISMP(true);
    EXPECT_EQ(pelaDescricao->rio().wsdlLocation, QStringLiteral("https://smp.exemplo.com.br/ApisulLog.Integracao.SMP.svc?singleWsdl"));
    EXPECT_EQ(pelaDescricao->rio().service, QStringLiteral("SMP"));
    EXPECT_EQ(pelaDescricao->rio().port, QStringLiteral("BasicHttpBinding_ISMP"));
    EXPECT_EQ(GetISMP(false, QStringLiteral("https://outro/x.svc"))->rio().url, QStringLiteral("https://outro/x.svc"));
    EXPECT_EQ(GetISMP(true, QStringLiteral("https://outro/x.svc?wsdl"))->rio().wsdlLocation, QStringLiteral("https://outro/x.svc?wsdl"));

    FakeSoap peer(FakeSoap::Mode::Https);
    Ajuste ca("VELMO_CA_FILE", FakeSoap::caFile());
    Ajuste local("VELMO_SERVICO_SMP", peer.base());
    peer.route(kPath, "http://tempuri.org/ISMP/BuscaListaSMP",
               {200, R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><BuscaListaSMPResponse xmlns="http://tempuri.org/"/></s:Body></s:Envelope>)"});
    HttpRio meu;
    QString visto;
    meu.beforeExecute = [&visto](const QString& op, QByteArray&) { visto = op; };
    GetISMP(false, {}, &meu)->BuscaListaSMP(4711);
    // The proxy is gone; the caller's transport serves again.
    GetISMP(false, {}, &meu)->BuscaListaSMP(4711);
    EXPECT_EQ(visto, QStringLiteral("BuscaListaSMP"));
    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[0].path, kPath);
    EXPECT_EQ(rq[0].contentType, "text/xml; charset=utf-8");
    // The token travels in the body and only there; the exchange log masks it.
    EXPECT_NE(rq[0].body.find(">4711</token>"), std::string::npos) << rq[0].body;
    EXPECT_EQ(meu.log().indexOf(QStringLiteral("4711")), -1) << meu.log().toStdString();
}

}  // namespace ws_apisul_teste
