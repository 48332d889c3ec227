#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <cstring>
#include <map>
#include <set>

#include "fixtures/FakeSoap.h"
#include "soap/CargasTeste.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSNFe/WSNFe.h"
#include "soap/WcfTables.h"

using namespace platform::net::soap;
using platform::net::NetError;
using fakes::FakeSoap;
namespace cargas = soap::wscargas;

// The cases live in their own namespace: the folder's tests build as one source.
namespace cargas_test {

constexpr const char* kDc = "http://schemas.datacontract.org/2004/07/";
constexpr const char* kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

std::string uri(const char* clr) { return std::string(kDc) + clr; }
QString q(const std::string& s) { return QString::fromStdString(s); }
Registry& registry() { return Registry::instance(); }
const Module& teste() { return cargas_teste::modulo(); }
const InterfaceDef& intf() { return cargas_teste::ICargasTesteDef(); }
const Operation& operacao(const char* nome) { return cargas_teste::operacao(nome); }

const wcf_tables::KnownTypes& known() {
    static const wcf_tables::KnownTypes k = wcf_tables::knownTypes(cargas::module(), {&soap::wsnfe::module(), &soap::wscte::module()});
    return k;
}

// A new message of the class a member of `owner` holds, whichever module declared it.
Message novo(const Message& owner, const char* member) {
    const Member* mb = findMember(owner.cls(), QString::fromUtf8(member));
    if (!mb || mb->kind != Kind::Class) throw std::logic_error(std::string("no record member ") + member);
    return Message(registry().cls(registry().moduleOf(owner.cls()), mb->type));
}

// The child elements of the first element reached by the path of local names (its last steps),
// each with its namespace, its own text and its xsi:type.
struct Filho {
    QString ns, nome, texto, tipo;
    bool nil = false;
};
std::vector<Filho> filhos(const QByteArray& xml, const QStringList& caminho) {
    QXmlStreamReader r(xml);
    QStringList pilha;
    qsizetype alvo = -1;
    std::vector<Filho> out;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pilha << r.name().toString();
            if (alvo < 0 && pilha.size() >= caminho.size() && pilha.mid(pilha.size() - caminho.size()) == caminho) {
                alvo = pilha.size();
            } else if (alvo >= 0 && pilha.size() == alvo + 1) {
                Filho f{r.namespaceUri().toString(), r.name().toString(), {}, {}, false};
                for (const QXmlStreamAttribute& a : r.attributes()) {
                    if (a.namespaceUri() != QLatin1String(kXsi)) continue;
                    if (a.name() == QLatin1String("type")) f.tipo = a.value().toString();
                    if (a.name() == QLatin1String("nil")) f.nil = a.value() == QLatin1String("true");
                }
                out.push_back(f);
            }
        } else if (r.isCharacters() && alvo >= 0 && pilha.size() == alvo + 1) {
            out.back().texto += r.text();
        } else if (r.isEndElement()) {
            if (pilha.size() == alvo) return out;
            pilha.removeLast();
        }
    }
    if (r.hasError()) throw std::logic_error(r.errorString().toStdString());
    return out;
}
QString nomes(const std::vector<Filho>& fs) {
    QStringList n;
    for (const Filho& f : fs) n << f.nome;
    return n.join(u' ');
}

// One record sent through the test interface to a peer on 127.0.0.1 that answers it back: the
// request as the peer got it, and the record as the answer gave it.
struct Ida {
    std::string pedido;
    Value volta;
};
Ida enviar(const char* operation, const Message& record) {
    const Operation& op = operacao(operation);
    FakeSoap peer;
    peer.route("/Cargas.svc", soapAction(intf(), op).toStdString(),
               {200, writeResponse(teste(), intf(), op, record).toStdString()});
    HttpRio rio;
    rio.url = q(peer.url("/Cargas.svc"));
    Value volta = rio.call(teste(), intf(), op, {record});
    const auto rq = peer.requests();
    if (rq.size() != 1) throw std::logic_error("the peer got no request");
    return {rq[0].body, std::move(volta)};
}

Message tracao(const char* placa, int carroceria) {
    Message modelo = cargas::newMessage("ModeloVeicular2").set(u"CodigoIntegracao", "CAV6X2").set(u"Descricao", "Cavalo 6x2").set(u"TipoModeloVeicular", EnumValue{4});
    Message v = cargas::newMessage("Veiculo4");
    v.set(u"Ativo", true).set(u"TipoVeiculo", EnumValue{0}).set(u"TipoRodado", EnumValue{3}).set(u"TipoCarroceria", EnumValue{carroceria});
    v.set(u"TipoPropriedadeVeiculo", EnumValue{1}).set(u"Placa", placa).set(u"Renavam", "01234567890").set(u"RNTC", "045678912");
    v.set(u"CapacidadeKG", 27000).set(u"UF", "SP").set(u"ModeloVeicular", modelo);
    return v;
}

TEST(WsCargas, TheTablesHaveTheServiceCountsAndNames) {
    const Module& m = cargas::module();
    ASSERT_TRUE(registry().contains(m));
    const wcf_tables::KnownTypes& k = known();
    wcf_tables::checkClasses(m);
    EXPECT_EQ(k.enums.size(), 91u);
    std::map<std::string, int> enumsByNs;
    for (const EnumDef* e : k.enums) ++enumsByNs[e->ns];
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores")], 70);
    EXPECT_EQ(enumsByNs[uri("Dominio.Enumeradores")], 20);
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Enumerador")], 1);
    // Those whose member class is here: simple values, days, and the records of the model so far.
    EXPECT_EQ(k.arrays.size(), 17u);
    EXPECT_EQ(k.classes.size(), 33u);

    // The records by their groups, with the number of their elements.
    struct Grupo {
        const char* nome;
        std::vector<const char*> classes;
        size_t elementos;
    } grupos[] = {
        {"vehicles", {"Veiculo4", "Proprietario2", "Modelo2", "Marca2", "Equipamento2", "SegmentoVeiculo2", "TecnologiaRastreador2", "TipoComunicacaoRastreador2"}, 96},
        {"parties", {"Pessoa2", "Empresa3", "DadosBancarios2", "Filial4"}, 75},
        {"invoice", {"NotaFiscal5", "Canhoto2"}, 102},
        {"freight bill", {"CTe3", "Observacao3", "Duplicata2", "CTeComplementar2", "CTeAnulacao2", "CTeSubstituicao2"}, 86},
        {"driver", {"Motorista6"}, 30},
        {"product", {"Produto3"}, 63},
        {"freight value", {"FreteValor2"}, 8},
        {"operation type", {"TipoOperacao2"}, 11},
        {"vehicle model", {"ModeloVeicular2"}, 7},
        {"pages", {"PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2"}, 4},
        {"filled later", {"CargaIntegracao2", "Carregamento3", "Carregamento4", "AgrupamentoCarga2", "CarregamentoPreCarga2"}, 0},
    };
    for (const Grupo& g : grupos) {
        SCOPED_TRACE(g.nome);
        size_t n = 0;
        for (const char* c : g.classes) n += registry().cls(m, c).members.size();
        EXPECT_EQ(n, g.elementos);
    }

    // Each program name, type class or element class, stands for the XML type of its namespace,
    // and a shared one is the very class of the module it comes from.
    const Module &nfe = soap::wsnfe::module(), &cte = soap::wscte::module();
    struct Nome {
        const char* cls;
        const char* elemento;
        const char* xml;
        const char* clr;
        const Module* de;
        const char* la;
    } nomes[] = {
        {"Veiculo4", "Veiculo2", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", &nfe, "Veiculo2"},
        {"Proprietario2", "Proprietario", "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota", &nfe, "Proprietario2"},
        {"Equipamento2", "Equipamento", "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", &nfe, "Equipamento2"},
        {"Pessoa2", "Pessoa", "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", &nfe, "Pessoa2"},
        {"Empresa3", "Empresa", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", &nfe, "Empresa3"},
        {"Filial4", "Filial2", "Filial", "Dominio.ObjetosDeValor.Embarcador.Filial", &nfe, "Filial2"},
        {"NotaFiscal5", "NotaFiscal2", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", &nfe, "NotaFiscal4"},
        {"CTe3", "CTe2", "CTe", "Dominio.ObjetosDeValor.Embarcador.CTe", &cte, "CTe3"},
        {"CTeComplementar2", "CTeComplementar", "CTeComplementar", "Dominio.ObjetosDeValor.Embarcador.CTe", &cte, "CTeComplementar4"},
        {"Observacao3", "Observacao2", "Observacao", "Dominio.ObjetosDeValor.Embarcador.CTe", &cte, "Observacao3"},
        {"Motorista6", "Motorista3", "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", &nfe, "Motorista2"},
        {"Produto3", "Produto", "Produto", "Dominio.ObjetosDeValor.Embarcador.Pedido", &nfe, "Produto2"},
        {"TipoCargaEmbarcador2", "TipoCargaEmbarcador", "TipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga", &nfe, "TipoCargaEmbarcador2"},
        {"CargaIntegracao2", "CargaIntegracao", "CargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"Carregamento3", "Carregamento2", "Carregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, nullptr},
        {"Carregamento4", "Carregamento", "Carregamento", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", nullptr, nullptr},
        {"PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP", "PaginacaoOfCarregamentoYCIsJlsP", "SGT.WebService", nullptr, nullptr},
    };
    for (const Nome& n : nomes) {
        SCOPED_TRACE(n.cls);
        const ClassDef& c = registry().cls(m, n.cls);
        EXPECT_STREQ(c.xmlName, n.xml);
        EXPECT_EQ(c.ns, uri(n.clr));
        EXPECT_EQ(&registry().cls(m, n.elemento), &c);
        EXPECT_EQ(registry().findXml(m, q(uri(n.clr)), QString::fromUtf8(n.xml)).cls, n.de ? nullptr : &c);
        if (n.de) {
            EXPECT_EQ(&c, &registry().cls(*n.de, n.la));
        }
    }
    struct Arranjo {
        const char* nome;
        const char* xml;
        std::string ns;
        const char* item;
        const char* membro;  // its items' class, or null for simple values and days
    } arranjos[] = {
        {"ArrayOfMotorista2", "ArrayOfMotorista", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista", "Motorista6"},
        {"ArrayOfProduto", "ArrayOfProduto", uri("Dominio.ObjetosDeValor.Embarcador.Pedido"), "Produto", "Produto3"},
        {"ArrayOfVeiculo2", "ArrayOfVeiculo", uri("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo", "Veiculo4"},
        {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", uri("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal", "NotaFiscal5"},
        {"ArrayOfCTe", "ArrayOfCTe", uri("Dominio.ObjetosDeValor.Embarcador.CTe"), "CTe", "CTe3"},
        {"ArrayOfObservacao", "ArrayOfObservacao", uri("Dominio.ObjetosDeValor.Embarcador.CTe"), "Observacao", "Observacao3"},
        {"ArrayOfTipoCargaEmbarcador", "ArrayOfTipoCargaEmbarcador", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "TipoCargaEmbarcador", "TipoCargaEmbarcador2"},
        {"ArrayOfCarregamento", "ArrayOfCarregamento", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "Carregamento", "Carregamento3"},
        {"ArrayOfCargaIntegracao", "ArrayOfCargaIntegracao", uri("Dominio.ObjetosDeValor.WebService.Carga"), "CargaIntegracao", "CargaIntegracao2"},
        {"ArrayOfDiaSemana", "ArrayOfDiaSemana", uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "DiaSemana", nullptr},
        {"ArrayOfint", "ArrayOfint", kArrays, "int", nullptr},
        {"ArrayOfstring", "ArrayOfstring", kArrays, "string", nullptr},
        {"ArrayOfanyType", "ArrayOfanyType", kArrays, "anyType", nullptr},
    };
    for (const Arranjo& a : arranjos) {
        SCOPED_TRACE(a.nome);
        const ArrayDef& d = registry().array(m, a.nome);
        EXPECT_STREQ(d.xmlName, a.xml);
        EXPECT_EQ(d.ns, a.ns);
        EXPECT_STREQ(d.itemName, a.item);
        if (a.membro) {
            EXPECT_EQ(&registry().cls(registry().moduleOf(d), d.itemType), &registry().cls(m, a.membro));
        }
    }
    EXPECT_EQ(registry().array(m, "ArrayOfanyType").itemKind, Kind::Any);
    const EnumDef& unidade = registry().enumeration(m, "UnidadeMedida2");
    EXPECT_STREQ(unidade.xmlName, "UnidadeMedida");
    EXPECT_EQ(unidade.ns, uri("Dominio.Enumeradores"));
}

TEST(WsCargas, MembersStandInTheServicesOrderWithTheirTypesAndFlags) {
    const Module& m = cargas::module();
    auto ordem = [&](const char* cls) {
        QStringList n;
        for (const Member& mb : registry().cls(m, cls).members) n << QString::fromUtf8(mb.name);
        return n.join(u' ');
    };
    EXPECT_EQ(ordem("Veiculo4"),
              "Anexos AnoFabricacao AnoModelo Ativo CapacidadeKG CapacidadeM3 CapacidadeMaximaTanque CentroResultado Codigo Cor DataAquisicao "
              "DataRetiradaCtrn DataSuspensaoFim DataSuspensaoInicio DataValidadeGR DescricaoMarcaVeiculo DescricaoModeloVeiculo Equipamentos "
              "GrupoPessoaSegmento KilometragemAtual MaxGross Modelo ModeloVeicular MotivoBloqueio Motoristas NumeroCartaoValePedagio NumeroChassi "
              "NumeroContainer NumeroEquipamentoRastreador NumeroFrota NumeroMotor OrdemReboque Placa PossuiRastreador PossuiTagValePedagio Proprietario "
              "RNTC Reboques Renavam SegmentoVeiculo Tara TaraContainer TecnologiaRastreador TipoCarroceria TipoComunicacaoRastreador "
              "TipoPropriedadeVeiculo TipoRodado TipoTagValePedagio TipoVeiculo Transportador UF ValorContainerAverbacao XCampo XTexto");
    EXPECT_EQ(ordem("Pessoa2"),
              "AdicionarComoOutroEndereco AtualizarEnderecoPessoa CNAE CPFCNPJ Cliente ClienteExterior Codigo CodigoAtividade CodigoCategoria "
              "CodigoDocumento CodigoDocumentoFornecedor CodigoIntegracao DadosBancarios Email EmailFatura Endereco ExigeAgendamento "
              "ExigirNumeroControleCliente ExigirNumeroNumeroReferenciaCliente Fornecedor GerarCIOT GrupoPessoa IM InativarCliente IndicadorIE "
              "MesoRegiao NaoEObrigatorioInformarNfeNaColeta NaoEnviarParaDocsys NaoExigePreenchimentoDeChecklistEntrega NomeFantasia NumeroCUITRUIT "
              "NumeroCartaoCIOT Observacao ParametroRateioFormulaExclusivo RGIE RNTRC RaioEmMetros RazaoSocial RegimeTributario "
              "TipoEmissaoCTeDocumentosExclusivo TipoFavorecidoCIOT TipoPagamentoCIOT TipoPessoa");
    EXPECT_EQ(ordem("Empresa3"),
              "Atividade Ativo CNPJ Certificado CodigoDocumento CodigoIntegracao DadosBancarios Emails EmissaoDocumentosForaDoSistema Endereco IE "
              "InscricaoMunicipal InscricaoST LiberacaoParaPagamentoAutomatico NomeFantasia RNTRC RazaoSocial RegimeTributario SimplesNacional");
    EXPECT_EQ(ordem("CTeSubstituicao2"), "Chave ChaveCTeSubstituido ContribuinteICMS DataEmissao Emitente ModeloDocumentoFiscal Numero Serie Subserie Tipo Valor");
    EXPECT_EQ(ordem("PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2"), "Itens NumeroTotalDeRegistro");

    // Where the same name means another thing, or a mark differs from its kind's.
    struct Tipado {
        const char* cls;
        const char* member;
        Kind kind;
        const char* type;
        unsigned flags;
        const char* itemName = nullptr;
    } tipados[] = {
        {"Veiculo4", "PossuiTagValePedagio", Kind::Boolean, nullptr, Nillable},
        {"Veiculo4", "PossuiRastreador", Kind::Boolean, nullptr, Optional},
        {"Veiculo4", "TipoTagValePedagio", Kind::Enum, "ModoCompraValePedagioTarget", Nillable},
        {"Veiculo4", "TipoCarroceria", Kind::Enum, "TipoCarroceria", Optional},
        {"Veiculo4", "CapacidadeMaximaTanque", Kind::Decimal, nullptr, Optional},
        {"Veiculo4", "Reboques", Kind::Array, "ArrayOfVeiculo", Nillable, "Veiculo"},
        {"Veiculo4", "Motoristas", Kind::Array, "ArrayOfMotorista", Nillable, "Motorista"},
        {"Pessoa2", "IndicadorIE", Kind::Enum, "IndicadorIE", Nillable},
        {"Pessoa2", "CodigoAtividade", Kind::Int, nullptr, Optional},
        {"NotaFiscal5", "ClassificacaoNFe", Kind::Enum, "ClassificacaoNFe", Nillable},
        {"NotaFiscal5", "Numero", Kind::Int, nullptr, Optional},
        {"NotaFiscal5", "DataHoraCriacaoEmbrcador", Kind::String, nullptr, Nillable},
        {"NotaFiscal5", "Produtos", Kind::Array, "ArrayOfProduto", Nillable, "Produto"},
        {"CTe3", "IndicadorIETomador", Kind::Enum, "IndicadorIE", Nillable},
        {"CTe3", "DataEmissao", Kind::DateTime, nullptr, Optional},
        {"CTe3", "DataCancelamento", Kind::DateTime, nullptr, Nillable},
        {"CTe3", "ObservacoesGeral", Kind::Class, "Observacao3", Nillable},
        {"CTeSubstituicao2", "Emitente", Kind::Double, nullptr, Optional},
        {"CTeSubstituicao2", "Numero", Kind::String, nullptr, Nillable},
    };
    for (const Tipado& t : tipados) {
        SCOPED_TRACE(std::string(t.cls) + "." + t.member);
        const Member* mb = findMember(registry().cls(m, t.cls), QString::fromUtf8(t.member));
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(mb->kind, t.kind);
        EXPECT_EQ(mb->type ? std::string(mb->type) : std::string(), t.type ? std::string(t.type) : std::string());
        EXPECT_EQ(mb->flags, t.flags);
        EXPECT_EQ(mb->itemName ? std::string(mb->itemName) : std::string(), t.itemName ? std::string(t.itemName) : std::string());
    }
    EXPECT_EQ(findMember(registry().cls(m, "Veiculo4"), u"RNTRC"), nullptr);
}

TEST(WsCargas, EveryEnumerationMemberGoesByItsNameBothWays) {
    // Each enumeration by the module's program name of it: its own, or the name of a shared one.
    const Module& m = cargas::module();
    std::vector<std::pair<const char*, const EnumDef*>> enumeracoes;
    for (const EnumDef& e : m.enums) enumeracoes.push_back({e.name, &e});
    for (const Alias& a : m.aliases)
        if (const EnumDef* e = registry().find(m, a.name).enumeration) enumeracoes.push_back({a.name, e});
    ASSERT_EQ(enumeracoes.size(), known().enums.size());
    size_t nomeados = 0, semNome = 0;
    for (const auto& [programa, e] : enumeracoes) {
        SCOPED_TRACE(programa);
        EXPECT_LE(e->values.size(), 256u);  // one byte
        // A parameter of the enumeration, sent and read back by each name.
        const Operation op{"EnviarValor", {{"valor", Kind::Enum, programa, Optional, e->ns}}};
        for (int i = 0; i < int(e->values.size()); ++i) {
            if (!e->values.begin()[i]) {
                ++semNome;
                EXPECT_THROW(enumName(*e, i), std::logic_error);
                continue;
            }
            ++nomeados;
            const QString nome = enumName(*e, i);
            EXPECT_EQ(enumOrdinal(*e, nome), i);
            const QByteArray xml = writeRequest(cargas::module(), intf(), op, {EnumValue{i}});
            ASSERT_NE(xml.indexOf(">" + nome.toUtf8() + "</"), -1) << xml.toStdString();
            EXPECT_EQ(readRequest(cargas::module(), intf(), op, xml)[0].toEnum(), i) << nome.toStdString();
        }
        EXPECT_EQ(enumOrdinal(*e, u""), -1);
    }
    EXPECT_EQ(semNome, 4u);
    EXPECT_EQ(nomeados + semNome, 676u);

    auto membros = [&](const char* nome) {
        QStringList n;
        const EnumDef& e = registry().enumeration(m, nome);
        for (int i = 0; i < int(e.values.size()); ++i) n << (e.values.begin()[i] ? enumName(e, i) : QStringLiteral("?"));
        return n.join(u' ');
    };
    // The ordinals the freight integration stores.
    EXPECT_EQ(membros("TipoVeiculo"), "Tracao Reboque");
    EXPECT_EQ(membros("TipoRodado"), "NaoAplicavel Truck Toco CavaloMecanico VAN Utilitario Outros");
    EXPECT_EQ(membros("TipoCarroceria"), "NaoAplicavel Aberta FechadaBau Graneleira PortaContainer Utilitario Sider Todos");
    EXPECT_EQ(membros("TipoPropriedadeVeiculo"), "Proprio Terceiros");
    EXPECT_EQ(membros("TipoModeloVeicularCarga"), "SemModeloVeicular Todos Geral Reboque Tracao");
    EXPECT_EQ(membros("RetornoSolicitacaoCancelamento"), "Cancelada EmCancelamento CancelamentoRejeitado AguardandoAprovacao");
    const EnumDef& integracao = registry().enumeration(m, "TipoIntegracao");
    ASSERT_EQ(integracao.values.size(), 117u);
    for (int i : {27, 40, 94, 112}) EXPECT_EQ(integracao.values.begin()[i], nullptr) << i;
    EXPECT_EQ(enumName(integracao, 26), "Trafegus");
    EXPECT_EQ(enumName(integracao, 28), "Minerva");
    EXPECT_EQ(enumName(integracao, 116), "Deca");
    EXPECT_EQ(enumOrdinal(registry().enumeration(m, "TipoContaBanco"), u"Poupança"), 2);
    EXPECT_EQ(enumOrdinal(registry().enumeration(m, "TipoEmbarcacao"), u"LançamentoDeLinhas"), 50);

    // "Cancelada" reads as 0; "Poupança" goes as the UTF-8 bytes of its cedilla.
    const Operation& valores = operacao("EnviarValores");
    Message v = Message(registry().cls(teste(), "ValoresTeste2")).set(u"Situacao", EnumValue{0}).set(u"Integracao", EnumValue{116});
    QByteArray xml = writeRequest(teste(), intf(), valores, {v});
    EXPECT_NE(xml.indexOf("Situacao>Cancelada</"), -1) << xml.toStdString();
    EXPECT_EQ(readRequest(teste(), intf(), valores, xml)[0].message().get(u"Situacao").toEnum(), 0);
    Message banco = cargas::newMessage("DadosBancarios2").set(u"TipoContaBanco", EnumValue{2});
    const QByteArray pessoa = writeRequest(teste(), intf(), operacao("EnviarPessoa"), {cargas::newMessage("Pessoa2").set(u"DadosBancarios", banco)});
    EXPECT_NE(pessoa.indexOf("TipoContaBanco>Poupan\xc3\xa7" "a</"), -1) << pessoa.toStdString();

    // A member without a wire name cannot go; a name the enumeration lacks does not read.
    try {
        writeRequest(teste(), intf(), valores, {Message(v).set(u"Integracao", EnumValue{27})});
        FAIL() << "an unnamed member was written";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SOAP: ordinal 27 of TipoIntegracao has no wire name");
    }
    for (const char* lido : {"Xyz", ""}) {
        SCOPED_TRACE(lido);
        const QByteArray errado = QByteArray(xml).replace(">Deca<", QByteArray(">") + lido + "<");
        ASSERT_NE(errado, xml);
        try {
            readRequest(teste(), intf(), valores, errado);
            FAIL() << "an unknown name was read";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Resposta do serviço inválida: '%1' não é um valor da enumeração TipoIntegracao (elemento ValoresTeste.Integracao)")
                                       .arg(QString::fromUtf8(lido)));
        }
    }
}

TEST(WsCargas, AnyTypeValuesGoWithTheTypeOfTheirValue) {
    const Operation& op = operacao("EnviarValores");
    const ClassDef& cls = registry().cls(teste(), "ValoresTeste2");
    struct Caso {
        const char* nome;
        Value valor;
        const char* tipo;
        const char* texto;
    } casos[] = {
        {"integer", 5, "int", "5"},
        {"long integer", qint64(9007199254740993LL), "long", "9007199254740993"},
        {"text", "a", "string", "a"},
        {"boolean", true, "boolean", "true"},
        {"decimal", rtl::Decimal::fromString(u"12.50"), "decimal", "12.50"},
        {"date and time", XsDateTime::fromString(u"2026-12-18T02:15:00-03:00"), "dateTime", "2026-12-18T02:15:00-03:00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Message enviado = Message(cls).set(u"Valor", c.valor);
        const QByteArray xml = writeRequest(teste(), intf(), op, {enviado});
        const std::vector<Filho> fs = filhos(xml, {"valores"});
        ASSERT_EQ(fs.size(), 1u) << xml.toStdString();
        EXPECT_EQ(fs[0].tipo, QStringLiteral("xsd:") + c.tipo);
        EXPECT_EQ(fs[0].texto, QString::fromUtf8(c.texto));
        const Message lido = readRequest(teste(), intf(), op, xml)[0].message();
        EXPECT_TRUE(lido.get(u"Valor") == c.valor);
        EXPECT_EQ(lido.get(u"Valor").simpleKind(), c.valor.simpleKind());
    }
    // Set empty: nil; never set: absent.
    const QByteArray nulo = writeRequest(teste(), intf(), op, {Message(cls).set(u"Valor", Value())});
    const std::vector<Filho> fs = filhos(nulo, {"valores"});
    ASSERT_EQ(fs.size(), 1u);
    EXPECT_TRUE(fs[0].nil);
    const Message nuloLido = readRequest(teste(), intf(), op, nulo)[0].message();
    EXPECT_TRUE(nuloLido.isStored(u"Valor"));
    EXPECT_TRUE(nuloLido.get(u"Valor").isNil());
    const QByteArray ausente = writeRequest(teste(), intf(), op, {Message(cls)});
    EXPECT_TRUE(filhos(ausente, {"valores"}).empty()) << ausente.toStdString();
    EXPECT_FALSE(readRequest(teste(), intf(), op, ausente)[0].message().isStored(u"Valor"));

    // The lists: items "anyType" and "int" in the serialization-arrays namespace.
    const Array lista{5, "a", true, rtl::Decimal::fromString(u"12.50")};
    const Message listas = Message(cls).set(u"Lista", lista).set(u"Numeros", Array{5, 7});
    const QByteArray xml = writeRequest(teste(), intf(), op, {listas});
    const std::vector<Filho> itens = filhos(xml, {"valores", "Lista"});
    ASSERT_EQ(itens.size(), 4u) << xml.toStdString();
    const char* tipos[] = {"xsd:int", "xsd:string", "xsd:boolean", "xsd:decimal"};
    for (size_t i = 0; i < itens.size(); ++i) {
        EXPECT_EQ(itens[i].nome, QStringLiteral("anyType"));
        EXPECT_EQ(itens[i].ns, QLatin1String(kArrays));
        EXPECT_EQ(itens[i].tipo, QLatin1String(tipos[i]));
    }
    const std::vector<Filho> numeros = filhos(xml, {"valores", "Numeros"});
    ASSERT_EQ(numeros.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(numeros[i].nome, QStringLiteral("int"));
        EXPECT_EQ(numeros[i].ns, QLatin1String(kArrays));
        EXPECT_EQ(numeros[i].tipo, QString());
    }
    EXPECT_EQ(numeros[0].texto + u' ' + numeros[1].texto, QStringLiteral("5 7"));
    EXPECT_TRUE(readRequest(teste(), intf(), op, xml)[0].message() == listas);

    // As a peer may send it: no xsi:type is a text; a type that is no simple one does not read.
    const QByteArray semTipo = QByteArray(writeRequest(teste(), intf(), op, {Message(cls).set(u"Valor", 48213)})).replace(" xsi:type=\"xsd:int\"", "");
    const Value texto = readRequest(teste(), intf(), op, semTipo)[0].message().get(u"Valor");
    EXPECT_EQ(texto.simpleKind(), Kind::String);
    EXPECT_EQ(texto.toString(), QStringLiteral("48213"));
    const QByteArray outroTipo = QByteArray(writeRequest(teste(), intf(), op, {Message(cls).set(u"Valor", 48213)})).replace("xsd:int", "xsd:Carga");
    try {
        readRequest(teste(), intf(), op, outroTipo);
        FAIL() << "an unknown type was read";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Resposta do serviço inválida: o elemento ValoresTeste.Valor traz um valor do tipo 'xsd:Carga', que não é um tipo simples conhecido"));
    }
}

TEST(WsCargas, TheTractorAndItsTrailerGoAsTheFreightIntegrationFillsThem) {
    Message reboque = tracao("REB2B22", 0);
    reboque.set(u"TipoVeiculo", EnumValue{1}).get(u"ModeloVeicular").message().set(u"CodigoIntegracao", "SR3E").set(u"Descricao", "Semirreboque 3 eixos").set(u"TipoModeloVeicular", EnumValue{3});
    Message veiculo = tracao("ABC1D23", 2);
    veiculo.set(u"Reboques", Array{reboque});
    const Ida ida = enviar("EnviarVeiculo", veiculo);
    EXPECT_EQ(FakeSoap::canonical(ida.pedido), FakeSoap::canonical(FakeSoap::golden("cargas_veiculo_pedido.xml"))) << ida.pedido;
    EXPECT_TRUE(ida.volta == Value(veiculo));

    const QByteArray xml = QByteArray::fromStdString(ida.pedido);
    EXPECT_EQ(nomes(filhos(xml, {"veiculo"})), "Ativo CapacidadeKG ModeloVeicular Placa RNTC Reboques Renavam TipoCarroceria TipoPropriedadeVeiculo TipoRodado TipoVeiculo UF");
    const std::vector<Filho> itens = filhos(xml, {"veiculo", "Reboques"});
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].nome, QStringLiteral("Veiculo"));
    EXPECT_EQ(itens[0].ns, q(uri("Dominio.ObjetosDeValor.Embarcador.Frota")));
    const std::vector<Filho> doReboque = filhos(xml, {"Reboques", "Veiculo"});
    EXPECT_EQ(nomes(doReboque), "Ativo CapacidadeKG ModeloVeicular Placa RNTC Renavam TipoCarroceria TipoPropriedadeVeiculo TipoRodado TipoVeiculo UF");
    for (const Filho& f : doReboque) {
        if (f.nome == QLatin1String("TipoCarroceria")) {
            EXPECT_EQ(f.texto, QStringLiteral("NaoAplicavel"));
        }
        if (f.nome == QLatin1String("TipoVeiculo")) {
            EXPECT_EQ(f.texto, QStringLiteral("Reboque"));
        }
        EXPECT_EQ(f.ns, q(uri("Dominio.ObjetosDeValor.Embarcador.Frota")));
    }
    EXPECT_EQ(filhos(xml, {"veiculo", "ModeloVeicular"})[0].ns, q(uri("Dominio.ObjetosDeValor.Embarcador.Carga")));

    // A tractor without trailers, its list set empty, still sends the list, empty.
    Message sozinho = tracao("ABC1D23", 2).set(u"Reboques", Array{});
    const QByteArray semReboques = writeRequest(teste(), intf(), operacao("EnviarVeiculo"), {sozinho});
    const std::vector<Filho> fs = filhos(semReboques, {"veiculo"});
    ASSERT_EQ(fs.size(), 12u);
    EXPECT_EQ(fs[5].nome, QStringLiteral("Reboques"));
    EXPECT_FALSE(fs[5].nil);
    EXPECT_TRUE(filhos(semReboques, {"veiculo", "Reboques"}).empty());
    const Message lido = readRequest(teste(), intf(), operacao("EnviarVeiculo"), semReboques)[0].message();
    EXPECT_TRUE(lido.isStored(u"Reboques"));
    EXPECT_TRUE(lido.get(u"Reboques").array().empty());
}

TEST(WsCargas, TheRecipientGoesWithItsEightElementsAndItsAddress) {
    Message destinatario = cargas::newMessage("Pessoa2");
    Message endereco = novo(destinatario, "Endereco");
    Message cidade = novo(endereco, "Cidade").set(u"Descricao", "Três Lagoas").set(u"IBGE", 5008305);
    endereco.set(u"Bairro", "Centro").set(u"CEP", "79600-000").set(u"Cidade", cidade).set(u"InscricaoEstadual", "").set(u"Logradouro", "Rua das Palmeiras").set(u"Numero", "120");
    destinatario.set(u"TipoPessoa", EnumValue{0}).set(u"RazaoSocial", "Açougue São João Ltda").set(u"RGIE", "283.112.445.110");
    destinatario.set(u"NumeroCartaoCIOT", "").set(u"Endereco", endereco).set(u"CodigoAtividade", 0).set(u"ClienteExterior", false);
    destinatario.set(u"CPFCNPJ", "12345678909");
    const Ida ida = enviar("EnviarPessoa", destinatario);
    EXPECT_EQ(FakeSoap::canonical(ida.pedido), FakeSoap::canonical(FakeSoap::golden("cargas_pessoa_pedido.xml"))) << ida.pedido;
    EXPECT_TRUE(ida.volta == Value(destinatario));

    const QByteArray xml = QByteArray::fromStdString(ida.pedido);
    const std::vector<Filho> fs = filhos(xml, {"pessoa"});
    EXPECT_EQ(nomes(fs), "CPFCNPJ ClienteExterior CodigoAtividade Endereco NumeroCartaoCIOT RGIE RazaoSocial TipoPessoa");
    std::map<QString, QString> textos;
    for (const Filho& f : fs) textos[f.nome] = f.texto;
    EXPECT_EQ(textos["ClienteExterior"], QStringLiteral("false"));
    EXPECT_EQ(textos["CodigoAtividade"], QStringLiteral("0"));
    EXPECT_EQ(textos["TipoPessoa"], QStringLiteral("Fisica"));
    EXPECT_EQ(nomes(filhos(xml, {"pessoa", "Endereco"})), "Bairro CEP Cidade InscricaoEstadual Logradouro Numero");
    EXPECT_EQ(nomes(filhos(xml, {"pessoa", "Endereco", "Cidade"})), "Descricao IBGE");
    const Message& lido = ida.volta.message();
    EXPECT_TRUE(lido.isStored(u"ClienteExterior"));
    EXPECT_FALSE(lido.get(u"ClienteExterior").toBool());
    EXPECT_FALSE(lido.isStored(u"Cliente"));
    EXPECT_EQ(lido.get(u"Endereco").message().get(u"Cidade").message().get(u"Descricao").toString(), QStringLiteral("Três Lagoas"));
}

TEST(WsCargas, TheInvoiceAndTheFreightBillSendOnlyWhatIsSet) {
    Message nota = cargas::newMessage("NotaFiscal5").set(u"Numero", 48213).set(u"Chave", "35261211222333000181550010000482131000482134");
    const Ida ida = enviar("EnviarNotaFiscal", nota);
    EXPECT_EQ(FakeSoap::canonical(ida.pedido), FakeSoap::canonical(FakeSoap::golden("cargas_nota_pedido.xml"))) << ida.pedido;
    EXPECT_EQ(nomes(filhos(QByteArray::fromStdString(ida.pedido), {"notaFiscal"})), "Chave Numero");
    EXPECT_TRUE(ida.volta == Value(nota));

    // Unset kinds are not sent, though their first members would be valid values; set, they are.
    Message cte = cargas::newMessage("CTe3").set(u"Numero", 1234).set(u"Chave", "35261211222333000181570010000012341000012345");
    const Ida semTipos = enviar("EnviarCTe", cte);
    EXPECT_EQ(nomes(filhos(QByteArray::fromStdString(semTipos.pedido), {"cte"})), "Chave Numero");
    cte.set(u"TipoCTE", EnumValue{0}).set(u"TipoServico", EnumValue{0}).set(u"TipoTomador", EnumValue{0});
    Message observacao = cargas::newMessage("Observacao3").set(u"Campo", "xObs").set(u"Texto", "Carga refrigerada");
    cte.set(u"ObservacoesContribuinte", Array{observacao}).set(u"ObservacoesGeral", observacao);
    const Ida comTipos = enviar("EnviarCTe", cte);
    const QByteArray xml = QByteArray::fromStdString(comTipos.pedido);
    EXPECT_EQ(nomes(filhos(xml, {"cte"})), "Chave Numero ObservacoesContribuinte ObservacoesGeral TipoCTE TipoServico TipoTomador");
    std::map<QString, QString> textos;
    for (const Filho& f : filhos(xml, {"cte"})) textos[f.nome] = f.texto;
    EXPECT_EQ(textos["TipoCTE"], QStringLiteral("Todos"));
    EXPECT_EQ(textos["TipoServico"], QStringLiteral("Normal"));
    EXPECT_EQ(textos["TipoTomador"], QStringLiteral("NaoInformado"));
    EXPECT_TRUE(comTipos.volta == Value(cte));
}

TEST(WsCargas, FullySetRecordsAreWrittenAndReadBackEqual) {
    const Module& m = cargas::module();
    Message pagina = cargas::newMessage("PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2")
                         .set(u"Itens", Array{wcf_tables::filled(m, "TipoCargaEmbarcador2", 1), cargas::newMessage("TipoCargaEmbarcador2")})
                         .set(u"NumeroTotalDeRegistro", 2);
    struct Caso {
        const char* nome;
        const char* operation;
        Message record;
    } casos[] = {
        {"vehicle", "EnviarVeiculo", wcf_tables::filled(m, "Veiculo4", 2)},
        {"person", "EnviarPessoa", wcf_tables::filled(m, "Pessoa2", 2)},
        {"invoice", "EnviarNotaFiscal", wcf_tables::filled(m, "NotaFiscal5", 2)},
        {"freight bill", "EnviarCTe", wcf_tables::filled(m, "CTe3", 2)},
        {"page of cargo types", "EnviarPagina", pagina},
        {"anyType and lists", "EnviarValores", wcf_tables::filled(teste(), "ValoresTeste2", 1).set(u"Integracao", EnumValue{28})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray xml = writeRequest(teste(), intf(), operacao(c.operation), {c.record});
        const auto back = readRequest(teste(), intf(), operacao(c.operation), xml);
        EXPECT_TRUE(back[0] == Value(c.record));
        const Value answer = readResponse(teste(), intf(), operacao(c.operation), writeResponse(teste(), intf(), operacao(c.operation), c.record));
        EXPECT_TRUE(answer == Value(c.record));
    }
    // A record whose members come later is an element with no children.
    const QByteArray carga = writeRequest(cargas::module(), intf(), Operation{"EnviarCarga", {{"carga", Kind::Class, "CargaIntegracao2", Nillable, "urn:x"}}},
                                          {cargas::newMessage("CargaIntegracao2")});
    EXPECT_NE(carga.indexOf("<carga/>"), -1) << carga.toStdString();
}

// Value semantics: each record owns its tree, a record set in two places is two copies, and
// freeing the outermost frees everything once (the address sanitizer's runs check it).
TEST(WsCargas, ARecordSetInTwoPlacesIsTwoCopiesEachFreedOnce) {
    Message dono = cargas::newMessage("Pessoa2").set(u"RazaoSocial", "Transportes Boa Vista").set(u"CPFCNPJ", "11222333000181");
    Message proprietario = cargas::newMessage("Proprietario2").set(u"FornecedorValePedagio", dono).set(u"ResponsavelValePedagio", dono);
    proprietario.set(u"ValorValePedagio", rtl::Decimal::fromString(u"182.40"));
    Array reboques, equipamentos;
    for (const char* placa : {"REB1A11", "REB2B22", "REB3C33"}) reboques.push_back(tracao(placa, 1).set(u"TipoVeiculo", EnumValue{1}));
    for (int i = 0; i < 2; ++i) equipamentos.push_back(cargas::newMessage("Equipamento2").set(u"Numero", QString::number(i)).set(u"Hodometro", rtl::Decimal::fromString(u"1200.5")));
    auto veiculo = std::make_unique<Message>(tracao("ABC1D23", 2));
    veiculo->set(u"Reboques", reboques).set(u"Equipamentos", equipamentos).set(u"Proprietario", proprietario);

    // A change through one place leaves the other, and the caller's objects, as they were.
    Message& lido = veiculo->get(u"Proprietario").message();
    lido.get(u"FornecedorValePedagio").message().set(u"RazaoSocial", "Outra");
    EXPECT_EQ(lido.get(u"ResponsavelValePedagio").message().get(u"RazaoSocial").toString(), QStringLiteral("Transportes Boa Vista"));
    EXPECT_EQ(dono.get(u"RazaoSocial").toString(), QStringLiteral("Transportes Boa Vista"));
    EXPECT_EQ(reboques.size(), 3u);

    const Message copia = *veiculo;
    const QByteArray antes = writeRequest(teste(), intf(), operacao("EnviarVeiculo"), {copia});
    veiculo.reset();
    dono = Message(registry().cls(cargas::module(), "Pessoa2"));
    reboques.clear();
    EXPECT_EQ(copia.get(u"Reboques").array().size(), 3u);
    EXPECT_EQ(copia.get(u"Reboques").array()[2].message().get(u"Placa").toString(), QStringLiteral("REB3C33"));
    EXPECT_EQ(writeRequest(teste(), intf(), operacao("EnviarVeiculo"), {copia}), antes);
    EXPECT_EQ(filhos(antes, {"veiculo", "Equipamentos"}).size(), 2u);
}

}  // namespace cargas_test
