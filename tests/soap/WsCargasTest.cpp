#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <cstring>
#include <limits>
#include <memory>
#include <functional>
#include <optional>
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

// The booking records: every element required, in the service's order.
#define CARGAS_RESERVAS                                                                                                                            \
    "BookingPortage2", "BookingContainer2", "BookingContainerDetails2", "BookingStatusMaritme2", "BookingStatusAir2", "BookingPortageFreight2", \
        "BookingPortageRoutingInformation2", "BookingPortageCargoDetails2", "Booking2", "BookingStatus2"

const wcf_tables::KnownTypes& known() {
    static const wcf_tables::KnownTypes k = wcf_tables::knownTypes(cargas::module(), {&soap::wsnfe::module(), &soap::wscte::module()}, {CARGAS_RESERVAS});
    return k;
}

// A setting for the span of a test, put back as it was.
struct Ajuste {
    QByteArray nome, antes;
    bool havia;
    Ajuste(const char* n, const char* valor) : nome(n), antes(qgetenv(n)), havia(qEnvironmentVariableIsSet(n)) {
        if (valor) qputenv(n, valor);
        else qunsetenv(n);
    }
    ~Ajuste() {
        if (havia) qputenv(nome.constData(), antes);
        else qunsetenv(nome.constData());
    }
};
constexpr const char* kFirma = "VELMO_CARGAS_REST_FIRMA";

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
    wcf_tables::checkClasses(m, {CARGAS_RESERVAS});
    EXPECT_EQ(k.enums.size(), 91u);
    std::map<std::string, int> enumsByNs;
    for (const EnumDef* e : k.enums) ++enumsByNs[e->ns];
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores")], 70);
    EXPECT_EQ(enumsByNs[uri("Dominio.Enumeradores")], 20);
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Enumerador")], 1);
    // Those whose member class is here: simple values, days, and the records of the model so far.
    // The result envelopes and pages add 38 classes (eight of them the NF-e and CT-e services') and
    // the arrays of the two records the second half fills.
    EXPECT_EQ(k.arrays.size(), 89u);
    EXPECT_EQ(k.classes.size(), 234u);
    // The required elements are the booking records' and theirs alone.
    size_t requeridos = 0;
    for (const ClassDef* c : k.classes)
        for (const Member& mb : c->members) requeridos += (mb.flags & Always) ? 1 : 0;
    size_t reservas = 0;
    for (const char* c : {CARGAS_RESERVAS}) reservas += registry().cls(m, c).members.size();
    EXPECT_EQ(requeridos, 56u);
    EXPECT_EQ(reservas, 56u);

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
        {"load message", {"CargaIntegracao2"}, 269},
        {"loading of an insert-or-withdraw request", {"Carregamento4", "Pedido8", "Produto4"}, 16},
        {"grouping, pre-load, apportionment and NOTFIS", {"AgrupamentoCarga2", "CarregamentoPreCarga2", "RateioFreteProduto2", "RateioFreteProdutoComponentes2", "EDINotfis2"}, 22},
        {"load parts",
         {"Averbacao2", "ProdutoDivisaoCapacidade2", "TipoEmbalagem2", "UnidadeDeMedida2", "Deposito2", "DivisaoCapacidadeModeloVeicular2", "ICMS2", "ISS2",
          "FreteNegociado2", "FreteNegociadoAprovador2", "Funcionario2", "PerfilAcesso2"},
         64},
        {"places", {"Endereco2", "EnderecoDadosComplementares2", "Localidade2", "Regiao2", "Pais2", "Fronteira2", "SubareaCliente2"}, 48},
        {"base registry", {"Empresa4", "Filial3", "Motorista5", "Cliente2"}, 92},
        {"freight bill cargo and modals",
         {"InformacaoCarga2", "InformacaoModal2", "ModalRodoviario2", "ModalDutoviario2", "ModalAquaviarioContainer2", "ModalAquaviarioContainerDocumento2"},
         54},
        {"load documents", {"CargaDocumentos2", "CTe4", "DocumentosCTe2", "CTeAnterior2", "CTeAnteriorNota2", "Observacao4", "ContaContabil2", "CentroResultado4"}, 170},
        {"orders", {"Pedido7", "CargaPedidoProduto2", "PropostaComercial2", "CentroCusto2"}, 100},
        {"sea leg", {"Porto2", "TerminalPorto2", "Navio2", "Viagem2", "Schedule2", "Transbordo2", "Container2", "TipoContainer2", "CargaAtualizacaoRolagem2"}, 106},
        {"freight bill details",
         {"NFe2", "NotaFiscal6", "OutroDocumento2", "DocumentoAnterior2", "DocumentoAnteriorPapel2", "QuantidadeCarga2", "UnidadeMedida3", "ProdutoPerigoso2",
          "Seguro2", "ModalAereo2", "ModalAereoManuseio2", "ModalAquaviario2", "ModalAquaviarioBalsa2", "ModalFerroviario2", "ModalFerroviarioFerrovia2",
          "ModalMultimodal2", "ModalMultimodalContainer2", "ModalMultimodalContainerDocumento2"},
         109},
        {"cargo type, registry, finance and load summary",
         {"TipoCargaEmbarcador2", "GrupoPessoa2", "Certificado2", "Banco2", "CentroResultado3", "PlanoDeConta2", "Justificativa2", "Protocolos3", "MesoRegiao2",
          "InformacoesAdicionais2", "TipoDT2", "UnidadeNegocio2", "TipoPercurso2", "Carga3", "Pedido6", "Documento2"},
         47},
        {"load situation and cancellation",
         {"CargaSituacao2", "CargaAgrupadaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao2", "EnvioCancelamentoCarga2", "EnvioCancelamentoCTe2",
          "EnvioCancelamentoAverbacaoCTe2", "JustificativaCancelamento2", "CargaCancelamento3"},
         48},
        {"load answers", {"Carga4", "NotaFiscal4", "CargaCancelamento4", "RetornoAlteracaoPedido2", "Documentacao2"}, 50},
        {"load update requests",
         {"CargaPreCalculoFrete2", "CargaPreCalculoFreteDadosPedido2", "CargaRotaFrete2", "ValePedagio2", "PracaValePedagio2", "DadosTransporte2", "AjusteDatasPedido2"},
         33},
        {"transport document and load grouping",
         {"DocumentoTransporte2", "Veiculo3", "Motorista4", "Pedido5", "Stage2", "AtualizacaoStatusEtapa2", "Agrupador2", "Roteirizacao2", "PedidoAgrupamento2"},
         66},
        {"booking parts, load references and requests",
         {"BookingPortage2", "BookingContainer2", "BookingContainerDetails2", "BookingStatusMaritme2", "BookingStatusAir2", "PortoViagem2", "NavioViagem2", "InLand2",
          "ViaTransporte2", "Especie2", "Despachante2", "EmbarqueContainer2", "CodigosIntegracao2", "CargaIntegracaoCompleta2"},
         47},
        {"booking portage and maritime transport",
         {"BookingPortageFreight2", "BookingPortageRoutingInformation2", "BookingPortageCargoDetails2", "RetornoBooking2", "DadosTransporteMaritimo2"},
         62},
        {"protocols, booking and postal posting", {"Protocolos4", "Booking2", "BookingStatus2", "PostagemCorreios2"}, 20},
        {"order, product and note parts",
         {"FinalidadeProduto2", "MarcaProduto2", "CanalEntrega2", "CanalVenda2", "BlocosPedidosCarregamento2", "LinhaSeparacao2", "Lote2", "Volume2",
          "NotaFiscalContabilizacao2", "EnderecoProduto2", "BlocoCarregamento3", "Filiais2", "Organizacao2", "AlteracaoPedido2"},
         81},
        {"loadings, load details and freight routes",
         {"Carregamento3", "Anexo2", "MotoristaContato2", "Distribuicao2", "TipoDetalhe2", "FaixaTemperatura2", "EmpresaResponsavel2", "Doca2", "BlocoCarregamento4",
          "FreteRota2", "Componente2", "ComponenteAdicional2"},
         58},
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
        {"Endereco2", "Endereco", "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade", &nfe, "Endereco2"},
        {"Localidade2", "Localidade", "Localidade", "Dominio.ObjetosDeValor", &nfe, "Localidade2"},
        {"Empresa4", "Empresa2", "Empresa", "Dominio.ObjetosDeValor", &nfe, "Empresa4"},
        {"Motorista5", "Motorista2", "Motorista", "Dominio.ObjetosDeValor", &cte, "Motorista3"},
        {"InformacaoModal2", "InformacaoModal", "InformacaoModal", "Dominio.ObjetosDeValor.Embarcador.CTe", &cte, "InformacaoModal2"},
        {"CTe4", "CTe", "CTe", "Dominio.ObjetosDeValor.WebService.CTe", &cte, "CTe4"},
        {"Observacao4", "Observacao", "Observacao", "Dominio.ObjetosDeValor.CTe", &cte, "Observacao4"},
        {"CentroResultado4", "CentroResultado2", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", &cte, "CentroResultado3"},
        {"Pedido7", "Pedido3", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga", &nfe, "Pedido2"},
        {"Porto2", "Porto", "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga", &nfe, "Porto2"},
        {"Viagem2", "Viagem", "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", &nfe, "Viagem2"},
        {"NotaFiscal6", "NotaFiscal3", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", &cte, "NotaFiscal2"},
        {"UnidadeMedida3", "UnidadeMedida", "UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe", &cte, "UnidadeMedida3"},
        {"ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", "ModalMultimodalContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", &cte,
         "ModalMultimodalContainerDocumento2"},
        {"Fronteira2", "Fronteira", "Fronteira", "Dominio.ObjetosDeValor.Embarcador.Logistica", nullptr, nullptr},
        {"SubareaCliente2", "SubareaCliente", "SubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica", nullptr, nullptr},
        {"Filial3", "Filial", "Filial", "Dominio.ObjetosDeValor", nullptr, nullptr},
        {"Cliente2", "Cliente", "Cliente", "Dominio.ObjetosDeValor", nullptr, nullptr},
        {"CargaDocumentos2", "CargaDocumentos", "CargaDocumentos", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem", "CargaAtualizacaoRolagem", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"CentroResultado3", "CentroResultado", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro", &nfe, "CentroResultado2"},
        {"NotaFiscal4", "NotaFiscal", "NotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", &nfe, "NotaFiscal3"},
        {"GrupoPessoa2", "GrupoPessoa", "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", &nfe, "GrupoPessoa2"},
        {"CargaSituacao2", "CargaSituacao", "CargaSituacao", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"CargaCancelamento3", "CargaCancelamento", "CargaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", nullptr, nullptr},
        {"CargaCancelamento4", "CargaCancelamento2", "CargaCancelamento", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"Carga3", "Carga", "Carga", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", nullptr, nullptr},
        {"Carga4", "Carga2", "Carga", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"Pedido6", "Pedido2", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", nullptr, nullptr},
        {"Protocolos3", "Protocolos", "Protocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos", nullptr, nullptr},
        {"TipoPercurso2", "TipoPercurso", "TipoPercurso", "Dominio.ObjetosDeValor.WebService", nullptr, nullptr},
        {"Justificativa2", "Justificativa", "Justificativa", "Dominio.ObjetosDeValor.Embarcador.Financeiro", nullptr, nullptr},
        {"Documentacao2", "Documentacao", "Documentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos", nullptr, nullptr},
        {"ValePedagio2", "ValePedagio", "ValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"DocumentoTransporte2", "DocumentoTransporte", "DocumentoTransporte", "Dominio.ObjetosDeValor.WebService.Rest", nullptr, nullptr},
        {"Veiculo3", "Veiculo", "Veiculo", "Dominio.ObjetosDeValor.WebService.Rest", nullptr, nullptr},
        {"Motorista4", "Motorista", "Motorista", "Dominio.ObjetosDeValor.WebService.Rest", nullptr, nullptr},
        {"Pedido5", "Pedido", "Pedido", "Dominio.ObjetosDeValor.WebService.Rest.{VELMO_CARGAS_REST_FIRMA}", nullptr, nullptr},
        {"Stage2", "Stage", "Stage", "Dominio.ObjetosDeValor.WebService.Rest.{VELMO_CARGAS_REST_FIRMA}", nullptr, nullptr},
        {"AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa", "AtualizacaoStatusEtapa", "Dominio.ObjetosDeValor.WebService.GestaoPatio", nullptr, nullptr},
        {"Agrupador2", "Agrupador", "Agrupador", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", nullptr, nullptr},
        {"PedidoAgrupamento2", "PedidoAgrupamento", "PedidoAgrupamento", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", nullptr, nullptr},
        {"BookingContainerDetails2", "BookingContainerDetails", "BookingContainerDetails", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"BookingPortageRoutingInformation2", "BookingPortageRoutingInformation", "BookingPortageRoutingInformation", "Dominio.ObjetosDeValor.WebService.Carga",
         nullptr, nullptr},
        {"DadosTransporteMaritimo2", "DadosTransporteMaritimo", "DadosTransporteMaritimo", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"CargaIntegracaoCompleta2", "CargaIntegracaoCompleta", "CargaIntegracaoCompleta", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"Booking2", "Booking", "Booking", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"PostagemCorreios2", "PostagemCorreios", "PostagemCorreios", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, nullptr},
        {"Protocolos4", "Protocolos2", "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga", &nfe, "Protocolos4"},
        {"CanalEntrega2", "CanalEntrega", "CanalEntrega", "Dominio.ObjetosDeValor.Embarcador.Pedido", nullptr, nullptr},
        {"BlocoCarregamento3", "BlocoCarregamento", "BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", nullptr, nullptr},
        {"AlteracaoPedido2", "AlteracaoPedido", "AlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido", nullptr, nullptr},
        {"FinalidadeProduto2", "FinalidadeProduto", "FinalidadeProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", &nfe, "FinalidadeProduto2"},
        {"Lote2", "Lote", "Lote", "Dominio.ObjetosDeValor.Embarcador.NFe", &nfe, "Lote2"},
        {"NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", "NotaFiscalContabilizacao", "Dominio.ObjetosDeValor.Embarcador.NFe", &nfe,
         "NotaFiscalContabilizacao2"},
        {"EnderecoProduto2", "EnderecoProduto", "EnderecoProduto", "Dominio.ObjetosDeValor.Embarcador.Produtos", &nfe, "EnderecoProduto2"},
        {"Filiais2", "Filiais", "Filiais", "Dominio.ObjetosDeValor.WebService.Pedido", &nfe, "Filiais2"},
        {"BlocoCarregamento4", "BlocoCarregamento2", "BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, nullptr},
        {"FreteRota2", "FreteRota", "FreteRota", "Dominio.ObjetosDeValor.Embarcador.Frete", nullptr, nullptr},
        {"Anexo2", "Anexo", "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga", &nfe, "Anexo2"},
        {"MotoristaContato2", "MotoristaContato", "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga", &nfe, "MotoristaContato2"},
        {"ComponenteAdicional2", "ComponenteAdicional", "ComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete", &nfe, "ComponenteAdicional2"},
        {"Componente2", "Componente", "Componente", "Dominio.ObjetosDeValor.Embarcador.Frete", &nfe, "Componente2"},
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
        {"ArrayOfCTe2", "ArrayOfCTe", uri("Dominio.ObjetosDeValor.WebService.CTe"), "CTe", "CTe4"},
        {"ArrayOfMotorista3", "ArrayOfMotorista", uri("Dominio.ObjetosDeValor"), "Motorista", "Motorista5"},
        {"ArrayOfNotaFiscal3", "ArrayOfNotaFiscal", uri("Dominio.ObjetosDeValor.Embarcador.CTe"), "NotaFiscal", "NotaFiscal6"},
        {"ArrayOfObservacao2", "ArrayOfObservacao", uri("Dominio.ObjetosDeValor.CTe"), "Observacao", "Observacao4"},
        {"ArrayOfPedido", "ArrayOfPedido", uri("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido", "Pedido7"},
        {"ArrayOfSubareaCliente", "ArrayOfSubareaCliente", uri("Dominio.ObjetosDeValor.Embarcador.Logistica"), "SubareaCliente", "SubareaCliente2"},
        {"ArrayOfTransbordo", "ArrayOfTransbordo", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "Transbordo", "Transbordo2"},
        {"ArrayOfModalAquaviarioContainerDocumento", "ArrayOfModalAquaviarioContainerDocumento", uri("Dominio.ObjetosDeValor.Embarcador.CTe"),
         "ModalAquaviarioContainerDocumento", "ModalAquaviarioContainerDocumento2"},
        {"ArrayOfVeiculo", "ArrayOfVeiculo", uri("Dominio.ObjetosDeValor.WebService.Rest"), "Veiculo", "Veiculo3"},
        {"ArrayOfMotorista", "ArrayOfMotorista", uri("Dominio.ObjetosDeValor.WebService.Rest"), "Motorista", "Motorista4"},
        {"ArrayOfPedido2", "ArrayOfPedido", uri("Dominio.ObjetosDeValor.WebService.Rest.{VELMO_CARGAS_REST_FIRMA}"), "Pedido", "Pedido5"},
        {"ArrayOfStage", "ArrayOfStage", uri("Dominio.ObjetosDeValor.WebService.Rest.{VELMO_CARGAS_REST_FIRMA}"), "Stage", "Stage2"},
        {"ArrayOfAtualizacaoStatusEtapa", "ArrayOfAtualizacaoStatusEtapa", uri("Dominio.ObjetosDeValor.WebService.GestaoPatio"), "AtualizacaoStatusEtapa",
         "AtualizacaoStatusEtapa2"},
        {"ArrayOfPedidoAgrupamento", "ArrayOfPedidoAgrupamento", uri("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "PedidoAgrupamento", "PedidoAgrupamento2"},
        {"ArrayOfRoteirizacao", "ArrayOfRoteirizacao", uri("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), "Roteirizacao", "Roteirizacao2"},
        {"ArrayOfPostagemCorreios", "ArrayOfPostagemCorreios", uri("Dominio.ObjetosDeValor.WebService.Carga"), "PostagemCorreios", "PostagemCorreios2"},
        {"ArrayOfProtocolos2", "ArrayOfProtocolos", uri("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos", "Protocolos4"},
        {"ArrayOfProtocolos", "ArrayOfProtocolos", uri("Dominio.ObjetosDeValor.Embarcador.Documentos"), "Protocolos", "Protocolos3"},
        {"ArrayOfBlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", uri("Dominio.ObjetosDeValor.Embarcador.Pedido"), "BlocosPedidosCarregamento",
         "BlocosPedidosCarregamento2"},
        {"ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento", uri("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"), "BlocoCarregamento", "BlocoCarregamento3"},
        {"ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "BlocoCarregamento", "BlocoCarregamento4"},
        {"ArrayOfDistribuicao", "ArrayOfDistribuicao", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "Distribuicao", "Distribuicao2"},
        {"ArrayOfLote", "ArrayOfLote", uri("Dominio.ObjetosDeValor.Embarcador.NFe"), "Lote", "Lote2"},
        {"ArrayOfVolume", "ArrayOfVolume", uri("Dominio.ObjetosDeValor.Embarcador.NFe"), "Volume", "Volume2"},
        {"ArrayOfFiliais", "ArrayOfFiliais", uri("Dominio.ObjetosDeValor.WebService.Pedido"), "Filiais", "Filiais2"},
        {"ArrayOfOrganizacao", "ArrayOfOrganizacao", uri("Dominio.ObjetosDeValor.WebService.Pedido"), "Organizacao", "Organizacao2"},
        {"ArrayOfAnexo", "ArrayOfAnexo", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo", "Anexo2"},
        {"ArrayOfMotoristaContato", "ArrayOfMotoristaContato", uri("Dominio.ObjetosDeValor.Embarcador.Carga"), "MotoristaContato", "MotoristaContato2"},
        {"ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", uri("Dominio.ObjetosDeValor.Embarcador.Frete"), "ComponenteAdicional", "ComponenteAdicional2"},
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

    // The records of places, orders, the sea leg and the freight bill's parts: a member's type by
    // the cargo module's name of it, whichever module declared the class.
    EXPECT_EQ(ordem("InformacaoModal2"),
              "CodigoDocumentacaoPortoDestino CodigoDocumentacaoPortoOrigem CodigoDocumentacaoPortoPassagemCinco CodigoDocumentacaoPortoPassagemDois "
              "CodigoDocumentacaoPortoPassagemQuatro CodigoDocumentacaoPortoPassagemTres CodigoDocumentacaoPortoPassagemUm CodigoDocumentacaoTerminalDestino "
              "CodigoDocumentacaoTerminalOrigem DescricaoCarrier DescricaoViagem NumeroBooking NumeroControle OcorreuSinistroAvaria PortoDestino PortoOrigem "
              "PortoPassagemCinco PortoPassagemDois PortoPassagemQuatro PortoPassagemTres PortoPassagemUm TerminalDestino TerminalOrigem TipoPropostaFeeder Viagem");
    EXPECT_EQ(ordem("QuantidadeCarga2"), "Medida Quantidade Unidade UnidadeMedida");
    EXPECT_EQ(ordem("CargaAtualizacaoRolagem2"),
              "Container Lacre1 Lacre2 Lacre3 NumeroCarga PortoDestino PortoOrigem ProtocoloCarga TerminalPortoDestino TerminalPortoOrigem Transbordo Viagem");
    const Tipado registros[] = {
        {"Empresa4", "Inscricao_ST", Kind::String, nullptr, Nillable},
        {"Empresa4", "SenhaCertificado", Kind::String, nullptr, Nillable},
        {"Empresa4", "OptanteSimplesNacional", Kind::Boolean, nullptr, Nillable},
        {"Cliente2", "Cidades", Kind::Array, "ArrayOfanyType", Nillable, "anyType"},
        {"Cliente2", "Codigo", Kind::Double, nullptr, Optional},
        {"Cliente2", "Latitude", Kind::Double, nullptr, Optional},
        {"Cliente2", "Subareas", Kind::Array, "ArrayOfSubareaCliente", Nillable, "SubareaCliente"},
        {"Cliente2", "TipoArea", Kind::Enum, "TipoArea", Optional},
        {"Filial3", "Codigo", Kind::Int, nullptr, Optional},
        {"Motorista5", "Codigo", Kind::Int, nullptr, Optional},
        {"SubareaCliente2", "CodigoCliente", Kind::Double, nullptr, Optional},
        {"SubareaCliente2", "TipoSubarea", Kind::Enum, "TipoTipoSubareaCliente", Optional},
        {"Localidade2", "IBGE", Kind::Int, nullptr, Optional},
        {"Endereco2", "Latitude", Kind::String, nullptr, Nillable},
        {"Endereco2", "Cidade", Kind::Class, "Localidade2", Nillable},
        {"Fronteira2", "FronteiraOutroLado", Kind::Class, "Fronteira2", Nillable},
        {"Fronteira2", "Localidade", Kind::Class, "Localidade2", Nillable},
        {"ModalRodoviario2", "DataEntrega", Kind::String, nullptr, Nillable},
        {"ModalRodoviario2", "Motoristas", Kind::Array, "ArrayOfMotorista3", Nillable, "Motorista"},
        {"ModalRodoviario2", "Veiculos", Kind::Array, "ArrayOfVeiculo2", Nillable, "Veiculo"},
        {"ModalDutoviario2", "DataInicioPrestacaoServico", Kind::DateTime, nullptr, Nillable},
        {"InformacaoCarga2", "DataEntregaContainer", Kind::DateTime, nullptr, Optional},
        {"CargaDocumentos2", "Conhecimentos", Kind::Array, "ArrayOfCTe2", Nillable, "CTe"},
        {"CargaDocumentos2", "ValorFrete", Kind::Decimal, nullptr, Optional},
        {"CTe4", "ValorFrete", Kind::Class, "FreteValor2", Nillable},
        {"CTe4", "Numero", Kind::Int, nullptr, Optional},
        {"CTe4", "DataEmissao", Kind::String, nullptr, Nillable},
        {"CTe4", "ProtocolosDePedidos", Kind::Array, "ArrayOfint", Nillable, "int"},
        {"CTe4", "ObservacoesContribuinte", Kind::Array, "ArrayOfObservacao2", Nillable, "Observacao"},
        {"CTe4", "Motoristas", Kind::Array, "ArrayOfMotorista2", Nillable, "Motorista"},
        {"CTe4", "Containeres", Kind::Array, "ArrayOfContainer", Nillable, "Container"},
        {"CTe4", "CentroResultado", Kind::Class, "CentroResultado4", Nillable},
        {"CTe4", "LocalidadeInicioPrestacao", Kind::Class, "Localidade2", Nillable},
        {"DocumentosCTe2", "Numero", Kind::String, nullptr, Nillable},
        {"CTeAnteriorNota2", "Serie", Kind::String, nullptr, Nillable},
        {"Pedido7", "ExecaoCap", Kind::Boolean, nullptr, Nillable},
        {"Pedido7", "TipoServicoCarga", Kind::Enum, "TipoServicoCarga", Nillable},
        {"Pedido7", "PedidoCancelado", Kind::Boolean, nullptr, Optional},
        {"Pedido7", "EmpresaResponsavel", Kind::Class, "Empresa4", Nillable},
        {"Pedido7", "TransportadoraEmitentePedido", Kind::Class, "Empresa3", Nillable},
        {"Pedido7", "CNPJsDestinatariosNaoAutorizados", Kind::Array, "ArrayOfstring", Nillable, "string"},
        {"Pedido7", "Produtos", Kind::Array, "ArrayOfCargaPedidoProduto", Nillable, "CargaPedidoProduto"},
        {"Pedido7", "ProdutosPedido", Kind::Array, "ArrayOfProduto", Nillable, "Produto"},
        {"Pedido7", "Transbordo", Kind::Array, "ArrayOfTransbordo", Nillable, "Transbordo"},
        {"PropostaComercial2", "CodigoIntegracao", Kind::Int, nullptr, Optional},
        {"CentroCusto2", "CodigoIntegracao", Kind::String, nullptr, Nillable},
        {"Porto2", "DiasAntesDoPodParaEnvioDaDocumentacao", Kind::Int, nullptr, Nillable},
        {"Porto2", "Localidade", Kind::Class, "Endereco2", Nillable},
        {"Container2", "Tara", Kind::Int, nullptr, Optional},
        {"TipoContainer2", "Tara", Kind::Decimal, nullptr, Optional},
        {"Viagem2", "Schedules", Kind::Array, "ArrayOfSchedule", Nillable, "Schedule"},
        {"QuantidadeCarga2", "Unidade", Kind::Enum, "UnidadeMedida2", Optional},
        {"QuantidadeCarga2", "UnidadeMedida", Kind::Class, "UnidadeMedida3", Nillable},
        {"ModalAereo2", "NumeroMinuta", Kind::Long, nullptr, Nillable},
        {"ModalAereo2", "DataPrevistaEntrega", Kind::DateTime, nullptr, Optional},
        {"ModalFerroviarioFerrovia2", "Ferrovia", Kind::Double, nullptr, Optional},
        {"ProdutoPerigoso2", "UnidadeDeMedida", Kind::Enum, "UnidadeDeMedidaCTeAereo", Nillable},
        {"NFe2", "Numero", Kind::Int, nullptr, Optional},
        {"NotaFiscal6", "Numero", Kind::String, nullptr, Nillable},
        {"ModalMultimodal2", "IndicadorNegociavel", Kind::Enum, "OpcaoSimNao", Nillable},
        {"Protocolos3", "Protocolo", Kind::Long, nullptr, Optional},
        {"Carga4", "Protocolo", Kind::Int, nullptr, Optional},
        {"Carga4", "DataCriacaoCarga", Kind::String, nullptr, Nillable},
        {"Carga4", "Pedidos", Kind::Array, "ArrayOfPedido", Nillable, "Pedido"},
        {"Carga4", "TipoCarga", Kind::Class, "TipoCargaEmbarcador2", Nillable},
        {"CargaCancelamento4", "DataCancelamento", Kind::String, nullptr, Nillable},
        {"CargaCancelamento4", "SituacaoCancelamento", Kind::Enum, "RetornoSolicitacaoCancelamento", Optional},
        {"Documentacao2", "DataGeracao", Kind::String, nullptr, Nillable},
        {"CargaSituacao2", "SituacaoCarga", Kind::Enum, "SituacaoCarga", Optional},
        {"Pedido6", "CTe", Kind::Array, "ArrayOfDocumento", Nillable, "Documento"},
        {"Pedido6", "NFSe", Kind::Array, "ArrayOfDocumento", Nillable, "Documento"},
        {"Carga3", "Pedidos", Kind::Array, "ArrayOfPedido3", Nillable, "Pedido"},
        {"ValePedagio2", "QuantidadeEixos", Kind::Int, nullptr, Optional},
        {"ValePedagio2", "TipoIntegradora", Kind::Enum, "TipoIntegracao", Optional},
        {"DadosTransporte2", "Reboque2", Kind::Class, "Veiculo4", Nillable},
        {"EnvioCancelamentoCarga2", "Justificativa", Kind::Class, "Justificativa2", Nillable},
        {"DocumentoTransporte2", "Pedido", Kind::Array, "ArrayOfPedido2", Nillable, "Pedido"},
        {"DocumentoTransporte2", "Lacres", Kind::Array, "ArrayOfstring", Nillable, "string"},
        {"DocumentoTransporte2", "Motoristas", Kind::Array, "ArrayOfMotorista", Nillable, "Motorista"},
        {"DocumentoTransporte2", "Filial", Kind::Class, "Filial3", Nillable},
        {"DocumentoTransporte2", "Veiculo", Kind::Class, "Veiculo3", Nillable},
        {"DocumentoTransporte2", "DocumentoGlobalizado", Kind::Boolean, nullptr, Optional},
        {"Veiculo3", "Reboques", Kind::Array, "ArrayOfVeiculo", Nillable, "Veiculo"},
        {"Pedido5", "Stage", Kind::Array, "ArrayOfStage", Nillable, "Stage"},
        {"Pedido5", "TipoPercurso", Kind::Class, "TipoPercurso2", Nillable},
        {"Stage2", "TipoPercurso", Kind::Enum, "Vazio", Optional},
        {"Stage2", "TipoModal", Kind::Enum, "TipoModal", Optional},
        {"Stage2", "Distancia", Kind::Decimal, nullptr, Optional},
        {"Stage2", "Expedidor", Kind::Class, "Cliente2", Nillable},
        {"Stage2", "CanalEntrega", Kind::Class, "CanalEntrega2", Nillable},
        {"Agrupador2", "Veiculo", Kind::Class, "Veiculo4", Nillable},
        {"Agrupador2", "Roteirizacao", Kind::Array, "ArrayOfRoteirizacao", Nillable, "Roteirizacao"},
        {"PedidoAgrupamento2", "NotasFiscal", Kind::Array, "ArrayOfNotaFiscal2", Nillable, "NotaFiscal"},
        {"Roteirizacao2", "Destinatario", Kind::Class, "Pessoa2", Nillable},
        {"BookingContainerDetails2", "EmptyGate", Kind::DateTime, nullptr, Always | Valued},
        {"BookingContainerDetails2", "TerminalName", Kind::String, nullptr, Always | Nillable},
        {"BookingPortage2", "Freight", Kind::Class, "BookingPortageFreight2", Always | Nillable},
        {"BookingPortageFreight2", "VoyageNo", Kind::String, nullptr, Always | Nillable},
        {"BookingPortageFreight2", "BookingNumber", Kind::Int, nullptr, Always},
        {"BookingPortageRoutingInformation2", "VoyageNo", Kind::Int, nullptr, Always},
        {"BookingPortageRoutingInformation2", "PortOfLoading", Kind::DateTime, nullptr, Always | Valued},
        {"Booking2", "Status", Kind::Class, "BookingStatus2", Always | Nillable},
        {"Booking2", "ModeOfTransport", Kind::Int, nullptr, Always},
        {"BookingStatus2", "StatusAir", Kind::Class, "BookingStatusAir2", Always | Nillable},
        {"RetornoBooking2", "Status", Kind::Boolean, nullptr, Optional},
        {"DadosTransporteMaritimo2", "FretePrepaid", Kind::Enum, "FretePrepaid", Optional},
        {"CargaIntegracaoCompleta2", "FecharCargaAutomaticamente", Kind::Boolean, nullptr, Nillable},
        {"CargaIntegracaoCompleta2", "Filial", Kind::Class, "Filial4", Nillable},
        {"CargaIntegracaoCompleta2", "Pedidos", Kind::Array, "ArrayOfPedido", Nillable, "Pedido"},
        {"Protocolos4", "protocoloIntegracaoCarga", Kind::Int, nullptr, Optional},
        {"Protocolos4", "Destinatario", Kind::Class, "Pessoa2", Nillable},
        {"CanalVenda2", "Filial", Kind::Class, "Filial4", Nillable},
        {"BlocosPedidosCarregamento2", "BlocosCarregamento", Kind::Array, "ArrayOfBlocoCarregamento", Nillable, "BlocoCarregamento"},
        {"AlteracaoPedido2", "PesoBrutoTotal", Kind::Decimal, nullptr, Optional},
        {"Filiais2", "Situacao", Kind::Enum, "SituacaoFilial", Optional},
        {"Carregamento3", "BlocosPedidosCarregamento", Kind::Array, "ArrayOfBlocosPedidosCarregamento", Nillable, "BlocosPedidosCarregamento"},
        {"Carregamento3", "ProtocolosPedidos", Kind::Array, "ArrayOfint", Nillable, "int"},
        {"Carregamento3", "ProtocoloPreCarga", Kind::String, nullptr, Nillable},
        {"Carregamento3", "ProtocoloCarregamento", Kind::Int, nullptr, Optional},
        {"Carregamento3", "Motorista", Kind::Class, "Motorista6", Nillable},
        {"Distribuicao2", "TransportadorDistribuidor", Kind::Class, "Empresa3", Nillable},
        {"FreteRota2", "rotaSemFrete", Kind::Any, nullptr, Nillable},
        {"FreteRota2", "tabelas", Kind::Any, nullptr, Nillable},
        {"FreteRota2", "situacao", Kind::Enum, "SituacaoRetornoFreteRota", Optional},
        {"FreteRota2", "ValorPedagio", Kind::Decimal, nullptr, Optional},
    };
    for (const Tipado& t : registros) {
        SCOPED_TRACE(std::string(t.cls) + "." + t.member);
        const ClassDef& c = registry().cls(m, t.cls);
        const Member* mb = findMember(c, QString::fromUtf8(t.member));
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(mb->kind, t.kind);
        EXPECT_EQ(mb->flags, t.flags);
        EXPECT_EQ(mb->itemName ? std::string(mb->itemName) : std::string(), t.itemName ? std::string(t.itemName) : std::string());
        ASSERT_EQ(mb->type == nullptr, t.type == nullptr);
        if (t.type) {
            // The same type, or its equal twin of the other module (same XML name and namespace).
            const TypeRef declared = registry().find(registry().moduleOf(c), mb->type), named = registry().find(m, t.type);
            ASSERT_TRUE(declared);
            ASSERT_TRUE(named);
            if (declared.cls || named.cls) {
                ASSERT_TRUE(declared.cls && named.cls);
                EXPECT_TRUE(declared.cls == named.cls || (std::string(declared.cls->xmlName) == named.cls->xmlName && std::string(declared.cls->ns) == named.cls->ns &&
                                                          declared.cls->members.size() == named.cls->members.size()));
            } else if (declared.array || named.array) {
                ASSERT_TRUE(declared.array && named.array);
                EXPECT_STREQ(declared.array->xmlName, named.array->xmlName);
                EXPECT_EQ(std::string(declared.array->ns), named.array->ns);
                EXPECT_STREQ(declared.array->itemName, named.array->itemName);
            } else {
                EXPECT_STREQ(declared.enumeration->xmlName, named.enumeration->xmlName);
                EXPECT_EQ(std::string(declared.enumeration->ns), named.enumeration->ns);
                EXPECT_EQ(declared.enumeration->values.size(), named.enumeration->values.size());
            }
        }
    }
    // The value members that may go as nil, the few where most are optional only.
    const std::pair<const char*, const char*> anulaveis[] = {
        {"Pedido7", "ExecaoCap TipoServicoCarga"},
        {"Porto2", "DiasAntesDoPodParaEnvioDaDocumentacao"},
        {"ModalAereo2", "NumeroMinuta NumeroOperacionalConhecimentoAereo ValorTarifa"},
        {"ModalAquaviario2", "ValorAdicionalAfrmm ValorPrestacaoAfrmm"},
        {"ProdutoPerigoso2", "QuantidadeTotal UnidadeDeMedida"},
        {"ModalFerroviario2", "FerroviaEmitente ResponsavelFaturamento"},
        {"ModalMultimodal2", "IndicadorNegociavel"},
        {"ModalDutoviario2", "DataFimPrestacaoServico DataInicioPrestacaoServico ValorTarifa"},
        {"Cliente2", ""},
        {"CTe4", ""},
        {"CargaIntegracaoCompleta2", "FecharCargaAutomaticamente"},
        {"FreteRota2", "rotaSemFrete tabelas"},
        {"Stage2", ""},
        {"BookingPortageFreight2", ""},
        {"InformacaoModal2", ""},
    };
    for (const auto& [cls, esperados] : anulaveis) {
        SCOPED_TRACE(cls);
        QStringList n;
        for (const Member& mb : registry().cls(m, cls).members)
            if (mb.kind != Kind::String && mb.kind != Kind::Class && mb.kind != Kind::Array && (mb.flags & Nillable)) n << QString::fromUtf8(mb.name);
        EXPECT_EQ(n.join(u' '), QString::fromUtf8(esperados));
    }
    // The booking records in the service's order, its spellings kept.
    EXPECT_EQ(ordem("BookingContainerDetails2"), "EmptyGate TerminalName ContainerAtCY ContainerNumber SealNumber EmptyGateInDestination");
    EXPECT_EQ(ordem("BookingPortageRoutingInformation2"), "RoutingCode VoyageNo VesselName PortOfoadingLocation PortOfLoading PortOfDischargLocation PortOfDischarge");
    EXPECT_EQ(ordem("BookingPortageFreight2"),
              "BookingDate BookingNumber Despachante PortOfLoading PortOfLoadingETS PortOfDischargeETA RevisionOfDeparture Departure RevisionArrival FinalArrival "
              "GateOutDestination ShippingLineSCACCode OceanBLNo VoyageNo VesselName ShipmentMovement CargoDeadline DraftDeadline");
    EXPECT_EQ(ordem("Booking2"), "ProtocolReferenceIntegration ClientReference Reference ModeOfTransport TypeOfTransport Status Portage Container");
    EXPECT_EQ(ordem("BookingStatusMaritme2"), "StatusCode StatusDateTime UTCTimeDifference StatusLocation StatusRemarks");
    EXPECT_EQ(ordem("NavioViagem2"), "Codigo DataDeadLCarga DataDeadLine Nome");
    EXPECT_TRUE(ordem("DadosTransporteMaritimo2").contains(QStringLiteral(" SegundaDataDeadLineCarga SegundaDataDeadLineDraf TipoEnvio Transbordo")));
    EXPECT_EQ(ordem("Pedido5"), "ProtocoloPedido Stage TipoPercurso");

    const EnumDef& unidade = registry().enumeration(m, "UnidadeMedida2");
    const ClassDef& unidadeMedida = registry().cls(m, "UnidadeMedida3");
    EXPECT_STREQ(unidade.xmlName, unidadeMedida.xmlName);
    EXPECT_NE(std::string(unidade.ns), std::string(unidadeMedida.ns));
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
    // A record on which nothing was set is an element with no children.
    const QByteArray carga = writeRequest(cargas::module(), intf(), Operation{"EnviarCarga", {{"carga", Kind::Class, "CargaIntegracao2", Nillable, "urn:x"}}},
                                          {cargas::newMessage("CargaIntegracao2")});
    EXPECT_NE(carga.indexOf("<carga"), -1) << carga.toStdString();
    EXPECT_TRUE(filhos(carga, {"carga"}).empty()) << carga.toStdString();
}

// The data contracts the CT-e service shares with the NF-e service are one declaration: a
// freight bill of the cargo service takes the cargo service's person as its sender and
// recipient, written and read back equal.
TEST(WsCargas, AFreightBillTakesTheCargoServicesPersonAsItsSender) {
    const Module& m = cargas::module();
    Message cte = cargas::newMessage("CTe4")
                      .set(u"Numero", 77)
                      .set(u"Remetente", wcf_tables::filled(m, "Pessoa2", 1))
                      .set(u"Destinatario", cargas::newMessage("Pessoa2").set(u"RazaoSocial", "ACOUGUE ABC1D23"));
    const Operation op{"EnviarCTe4", {{"cte", Kind::Class, "CTe4", Nillable, "urn:x"}}};
    const QByteArray xml = writeRequest(m, intf(), op, {cte});
    EXPECT_NE(xml.indexOf("ABC1D23"), -1) << xml.toStdString();
    const auto back = readRequest(m, intf(), op, xml);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0] == Value(cte));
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


// A record of the module alone, as the one parameter "registro" of an operation of the test
// interface in its class's namespace, and read back from it.
struct Avulso {
    const ClassDef& cls;
    const Module& dono;
    explicit Avulso(const ClassDef& c) : cls(c), dono(registry().moduleOf(c)) {}
    QByteArray pedido(const Message& r) const {
        const Operation op{"EnviarRegistro", {{"registro", Kind::Class, cls.name, Nillable, cls.ns}}};
        return writeRequest(dono, intf(), op, {r});
    }
    Message lido(const QByteArray& xml) const {
        const Operation op{"EnviarRegistro", {{"registro", Kind::Class, cls.name, Nillable, cls.ns}}};
        return readRequest(dono, intf(), op, xml)[0].message();
    }
    QByteArray resposta(const Message& r) const {
        const Operation op{"EnviarRegistro", {}, {"EnviarRegistroResult", Kind::Class, cls.name, Nillable, cls.ns}};
        return writeResponse(dono, intf(), op, r);
    }
    Message respondido(const QByteArray& xml) const {
        const Operation op{"EnviarRegistro", {}, {"EnviarRegistroResult", Kind::Class, cls.name, Nillable, cls.ns}};
        return readResponse(dono, intf(), op, xml).message();
    }
};
Avulso avulso(const char* cls) { return Avulso(registry().cls(cargas::module(), cls)); }

std::map<QString, Filho> porNome(const std::vector<Filho>& fs) {
    std::map<QString, Filho> m;
    for (const Filho& f : fs) m[f.nome] = f;
    return m;
}

// For each child of the element the path reaches, the names of its own children.
QStringList netos(const QByteArray& xml, const QStringList& caminho) {
    QXmlStreamReader r(xml);
    QStringList pilha, out;
    qsizetype alvo = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pilha << r.name().toString();
            if (alvo < 0 && pilha.size() >= caminho.size() && pilha.mid(pilha.size() - caminho.size()) == caminho) alvo = pilha.size();
            else if (alvo >= 0 && pilha.size() == alvo + 1) out << QString();
            else if (alvo >= 0 && pilha.size() == alvo + 2) out.back() += (out.back().isEmpty() ? QString() : QStringLiteral(" ")) + r.name().toString();
        } else if (r.isEndElement()) {
            if (pilha.size() == alvo) return out;
            pilha.removeLast();
        }
    }
    return out;
}

TEST(WsCargas, TheAddressGoesWithTheSystemsSixElements) {
    Message endereco = cargas::newMessage("Endereco2");
    Message cidade = novo(endereco, "Cidade").set(u"Descricao", "Campo Grande").set(u"IBGE", 5002704);
    endereco.set(u"Bairro", "Vila Carvalho").set(u"CEP", "79005-250").set(u"Cidade", cidade).set(u"InscricaoEstadual", "28.311.244-5");
    endereco.set(u"Logradouro", "Avenida Afonso Pena").set(u"Numero", "3297");
    const Ida ida = enviar("EnviarEndereco", endereco);
    EXPECT_EQ(FakeSoap::canonical(ida.pedido), FakeSoap::canonical(FakeSoap::golden("cargas_endereco_pedido.xml"))) << ida.pedido;
    EXPECT_TRUE(ida.volta == Value(endereco));
    const QByteArray xml = QByteArray::fromStdString(ida.pedido);
    EXPECT_EQ(nomes(filhos(xml, {"endereco"})), "Bairro CEP Cidade InscricaoEstadual Logradouro Numero");
    const std::vector<Filho> daCidade = filhos(xml, {"endereco", "Cidade"});
    EXPECT_EQ(nomes(daCidade), "Descricao IBGE");
    for (const Filho& f : daCidade) EXPECT_EQ(f.ns, q(uri("Dominio.ObjetosDeValor")));

    // The municipality code goes once it was set, 0 included.
    struct Caso {
        const char* nome;
        bool definido;
        int ibge;
        const char* elementos;
    } casos[] = {{"code 0", true, 0, "Descricao IBGE"}, {"never set", false, 0, "Descricao"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Message municipio = novo(endereco, "Cidade").set(u"Descricao", "Sidrolândia");
        if (c.definido) municipio.set(u"IBGE", c.ibge);
        const QByteArray pedido = writeRequest(teste(), intf(), operacao("EnviarEndereco"), {Message(endereco).set(u"Cidade", municipio)});
        const std::vector<Filho> fs = filhos(pedido, {"endereco", "Cidade"});
        EXPECT_EQ(nomes(fs), c.elementos);
        if (c.definido) {
            EXPECT_EQ(porNome(fs)["IBGE"].texto, QStringLiteral("0"));
        }
        const Message lido = readRequest(teste(), intf(), operacao("EnviarEndereco"), pedido)[0].message().get(u"Cidade").message();
        EXPECT_EQ(lido.isStored(u"IBGE"), c.definido);
    }
}

TEST(WsCargas, TheLoadDocumentsCarryTheirFreightBillsInOrder) {
    const char* chaves[] = {"50261211222333000181570010000012341000012345", "50261211222333000181570010000012351000012350"};
    Array conhecimentos;
    for (const char* chave : chaves) conhecimentos.push_back(cargas::newMessage("CTe4").set(u"Chave", chave));
    Message documentos = cargas::newMessage("CargaDocumentos2").set(u"Conhecimentos", conhecimentos).set(u"ProtocoloCarga", 48213);
    documentos.set(u"ValorFrete", rtl::Decimal::fromString(u"1830.45"));
    const Ida ida = enviar("EnviarCargaDocumentos", documentos);
    EXPECT_EQ(FakeSoap::canonical(ida.pedido), FakeSoap::canonical(FakeSoap::golden("cargas_documentos_pedido.xml"))) << ida.pedido;
    EXPECT_TRUE(ida.volta == Value(documentos));
    const QByteArray xml = QByteArray::fromStdString(ida.pedido);
    EXPECT_EQ(nomes(filhos(xml, {"cargaDocumentos"})), "Conhecimentos ProtocoloCarga ValorFrete");
    const std::vector<Filho> itens = filhos(xml, {"cargaDocumentos", "Conhecimentos"});
    ASSERT_EQ(itens.size(), 2u);
    for (const Filho& f : itens) {
        EXPECT_EQ(f.nome, QStringLiteral("CTe"));
        EXPECT_EQ(f.ns, q(uri("Dominio.ObjetosDeValor.WebService.CTe")));
    }
    EXPECT_EQ(netos(xml, {"cargaDocumentos", "Conhecimentos"}), (QStringList{"Chave", "Chave"}));
    const Array& lidos = ida.volta.message().get(u"Conhecimentos").array();
    ASSERT_EQ(lidos.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(lidos[i].message().get(u"Chave").toString(), QString::fromUtf8(chaves[i]));

    // The freight bill's dates are texts of the service, written as they stand; the orders'
    // protocols go as "int" items.
    const std::pair<const char*, const char*> datas[] = {
        {"DataAutorizacao", "2026-12-18T04:47:00.1234567-03:00"},
        {"DataEmissao", "18/12/2026 04:47:00"},
        {"DataPrevisaoEntrega", "20261221"},
    };
    Message cte = cargas::newMessage("CTe4").set(u"Chave", chaves[0]).set(u"ProtocolosDePedidos", Array{3, 4});
    for (const auto& [membro, texto] : datas) cte.set(QString::fromUtf8(membro), texto);
    const Message comDatas = Message(documentos).set(u"Conhecimentos", Array{cte});
    const Ida outra = enviar("EnviarCargaDocumentos", comDatas);
    const QByteArray pedido = QByteArray::fromStdString(outra.pedido);
    std::map<QString, Filho> doCte = porNome(filhos(pedido, {"Conhecimentos", "CTe"}));
    for (const auto& [membro, texto] : datas) EXPECT_EQ(doCte[QString::fromUtf8(membro)].texto, QString::fromUtf8(texto)) << membro;
    const std::vector<Filho> protocolos = filhos(pedido, {"CTe", "ProtocolosDePedidos"});
    ASSERT_EQ(protocolos.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(protocolos[i].nome, QStringLiteral("int"));
        EXPECT_EQ(protocolos[i].ns, QLatin1String(kArrays));
        EXPECT_EQ(protocolos[i].texto, QString::number(3 + int(i)));
    }
    EXPECT_TRUE(outra.volta == Value(comDatas));
}

TEST(WsCargas, ValuesGoByTheirKindAndNilOnlyWhereTheServiceAllows) {
    // The customer's coordinates are numbers; 0 goes once set, as do false status flags.
    Message cliente = cargas::newMessage("Cliente2").set(u"Latitude", 0.0).set(u"Codigo", 11222333000181.0);
    for (const char16_t* flag : {u"StatusEmails", u"StatusEmailsContador", u"StatusEmailsContato", u"StatusEmailsTransportador"}) cliente.set(flag, false);
    const Ida ida = enviar("EnviarCliente", cliente);
    const QByteArray xml = QByteArray::fromStdString(ida.pedido);
    const std::vector<Filho> fs = filhos(xml, {"cliente"});
    EXPECT_EQ(nomes(fs), "Codigo Latitude StatusEmails StatusEmailsContador StatusEmailsContato StatusEmailsTransportador");
    for (const Filho& f : fs) {
        if (f.nome.startsWith(u"Status")) {
            EXPECT_EQ(f.texto, QStringLiteral("false"));
        }
        EXPECT_FALSE(f.nil);
    }
    EXPECT_EQ(porNome(fs)["Latitude"].texto, QStringLiteral("0"));
    EXPECT_EQ(porNome(fs)["Codigo"].texto, QStringLiteral("11222333000181"));
    EXPECT_TRUE(ida.volta == Value(cliente));
    EXPECT_FALSE(ida.volta.message().isStored(u"Longitude"));

    // Set without value: nil where the service allows it, the kind's empty value elsewhere.
    struct Caso {
        const char* cls;
        const char* membro;
        bool nil;
        const char* texto;
    } casos[] = {
        {"Pedido7", "ExecaoCap", true, ""},
        {"Pedido7", "TipoServicoCarga", true, ""},
        {"Pedido7", "PedidoCancelado", false, "false"},
        {"Pedido7", "TipoTomador", false, "NaoInformado"},
        {"Porto2", "DiasAntesDoPodParaEnvioDaDocumentacao", true, ""},
        {"Porto2", "QuantidadeHorasFaturamentoAutomatico", false, "0"},
        {"ModalAereo2", "NumeroMinuta", true, ""},
        {"ModalFerroviario2", "FerroviaEmitente", true, ""},
        {"ModalMultimodal2", "IndicadorNegociavel", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.membro);
        const Avulso a = avulso(c.cls);
        const QByteArray pedido = a.pedido(Message(a.cls).set(QString::fromUtf8(c.membro), Value()));
        const std::vector<Filho> es = filhos(pedido, {"registro"});
        ASSERT_EQ(es.size(), 1u) << pedido.toStdString();
        EXPECT_EQ(es[0].nome, QString::fromUtf8(c.membro));
        EXPECT_EQ(es[0].nil, c.nil);
        EXPECT_EQ(es[0].texto, QString::fromUtf8(c.texto));
        const Message lido = a.lido(pedido);
        EXPECT_TRUE(lido.isStored(QString::fromUtf8(c.membro)));
        EXPECT_EQ(lido.get(QString::fromUtf8(c.membro)).isNil(), c.nil);
    }

    // The air waybill's numbers are 64-bit.
    const Avulso aereo = avulso("ModalAereo2");
    const Message minuta = Message(aereo.cls).set(u"NumeroMinuta", qint64(9223372036854775807LL)).set(u"NumeroOperacionalConhecimentoAereo", qint64(-1));
    const QByteArray pedido = aereo.pedido(minuta);
    EXPECT_EQ(porNome(filhos(pedido, {"registro"}))["NumeroMinuta"].texto, QStringLiteral("9223372036854775807"));
    EXPECT_EQ(aereo.lido(pedido).get(u"NumeroMinuta").toInt(), 9223372036854775807LL);
    EXPECT_TRUE(aereo.respondido(aereo.resposta(minuta)) == minuta);

    // Two elements whose types share the XML name "UnidadeMedida": an enumeration member and a
    // record of the freight bill's namespace.
    const Avulso quantidade = avulso("QuantidadeCarga2");
    Message unidade = novo(Message(quantidade.cls), "UnidadeMedida").set(u"Codigo", 1).set(u"Descricao", "Quilograma");
    const Message carga = Message(quantidade.cls).set(u"Quantidade", rtl::Decimal::fromString(u"27000.000")).set(u"Unidade", EnumValue{1}).set(u"UnidadeMedida", unidade);
    const QByteArray qxml = quantidade.pedido(carga);
    std::map<QString, Filho> qs = porNome(filhos(qxml, {"registro"}));
    EXPECT_EQ(qs["Unidade"].texto, QStringLiteral("KG"));
    EXPECT_EQ(qs["Quantidade"].texto, QStringLiteral("27000.000"));
    const std::vector<Filho> daUnidade = filhos(qxml, {"registro", "UnidadeMedida"});
    EXPECT_EQ(nomes(daUnidade), "Codigo Descricao");
    for (const Filho& f : daUnidade) EXPECT_EQ(f.ns, q(uri("Dominio.ObjetosDeValor.Embarcador.CTe")));
    const Member* un = findMember(quantidade.cls, u"Unidade");
    const EnumDef& e = registry().enumeration(quantidade.dono, un->type);
    EXPECT_STREQ(e.xmlName, "UnidadeMedida");
    EXPECT_EQ(e.ns, uri("Dominio.Enumeradores"));
    EXPECT_TRUE(quantidade.lido(qxml) == carga);
}

TEST(WsCargas, ContainersAndPortsOfTheFreightBillSendOnlyWhatIsSet) {
    Array documentos;
    for (const char* numero : {"48213", "48214"})
        documentos.push_back(cargas::newMessage("ModalAquaviarioContainerDocumento2").set(u"Numero", numero).set(u"Serie", "1").set(u"TipoDocumento", EnumValue{0}));
    const Message semDocumentos = cargas::newMessage("ModalAquaviarioContainer2").set(u"NumeroContainer", "MSKU1234565").set(u"Lacre1", "L-0001");
    const Message comDocumentos = Message(semDocumentos).set(u"Documentos", documentos);
    Message modal = cargas::newMessage("InformacaoModal2").set(u"PortoPassagemUm", 0).set(u"PortoOrigem", 12).set(u"NumeroBooking", "BK-77");
    Message cte = cargas::newMessage("CTe3").set(u"Numero", 1234).set(u"Containers", Array{semDocumentos, comDocumentos}).set(u"InformacaoModal", modal);
    const Ida ida = enviar("EnviarCTe", cte);
    EXPECT_TRUE(ida.volta == Value(cte));
    const QByteArray xml = QByteArray::fromStdString(ida.pedido);
    const std::vector<Filho> conteineres = filhos(xml, {"cte", "Containers"});
    ASSERT_EQ(conteineres.size(), 2u);
    for (const Filho& f : conteineres) EXPECT_EQ(f.nome, QStringLiteral("ModalAquaviarioContainer"));
    EXPECT_EQ(netos(xml, {"cte", "Containers"}), (QStringList{"Lacre1 NumeroContainer", "Documentos Lacre1 NumeroContainer"}));
    const std::vector<Filho> docs = filhos(xml, {"Containers", "ModalAquaviarioContainer", "Documentos"});
    ASSERT_EQ(docs.size(), 2u);
    for (const Filho& f : docs) {
        EXPECT_EQ(f.nome, QStringLiteral("ModalAquaviarioContainerDocumento"));
        EXPECT_EQ(f.ns, q(uri("Dominio.ObjetosDeValor.Embarcador.CTe")));
    }
    EXPECT_EQ(netos(xml, {"Containers", "ModalAquaviarioContainer", "Documentos"}), (QStringList{"Numero Serie TipoDocumento", "Numero Serie TipoDocumento"}));
    const std::vector<Filho> portos = filhos(xml, {"cte", "InformacaoModal"});
    EXPECT_EQ(nomes(portos), "NumeroBooking PortoOrigem PortoPassagemUm");
    EXPECT_EQ(porNome(portos)["PortoPassagemUm"].texto, QStringLiteral("0"));
    const Message& lido = ida.volta.message().get(u"InformacaoModal").message();
    for (const char16_t* porto : {u"PortoPassagemDois", u"PortoPassagemTres", u"PortoPassagemQuatro", u"PortoPassagemCinco"}) EXPECT_FALSE(lido.isStored(porto));
    EXPECT_TRUE(lido.isStored(u"PortoPassagemUm"));
}

TEST(WsCargas, TheCertificatePasswordOfACompanyIsMaskedInTheExchangeLog) {
    Message empresa = cargas::newMessage("Empresa4").set(u"CNPJ", "11222333000181").set(u"RazaoSocial", "Frigorífico Boa Vista").set(u"SenhaCertificado", "s3cr3t");
    const Message pedido = cargas::newMessage("Pedido7").set(u"NumeroPedidoEmbarcador", "PED-48213").set(u"EmpresaResponsavel", empresa).set(u"TransportadoraEmitente", empresa);
    const Operation& op = operacao("EnviarPedido");
    FakeSoap peer;
    peer.route("/Cargas.svc", soapAction(intf(), op).toStdString(), {200, writeResponse(teste(), intf(), op, pedido).toStdString()});
    HttpRio rio;
    rio.url = q(peer.url("/Cargas.svc"));
    const Value volta = rio.call(teste(), intf(), op, {pedido});
    // The password travels: the service needs it.
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_NE(peer.requests()[0].body.find(">s3cr3t<"), std::string::npos);
    EXPECT_EQ(volta.message().get(u"EmpresaResponsavel").message().get(u"SenhaCertificado").toString(), QStringLiteral("s3cr3t"));
    const QString log = rio.log();
    EXPECT_FALSE(log.contains(u"s3cr3t")) << log.toStdString();
    // Request and answer, two companies each.
    EXPECT_EQ(log.count(QStringLiteral("SenhaCertificado>***</")), 4) << log.toStdString();
    EXPECT_TRUE(log.contains(u"Frigorífico Boa Vista"));
}

TEST(WsCargas, EveryRecordOfTheseGroupsReadsBackEqual) {
    const char* classes[] = {
        "Endereco2", "EnderecoDadosComplementares2", "Localidade2", "Regiao2", "Pais2", "Fronteira2", "SubareaCliente2",
        "Empresa4", "Filial3", "Motorista5", "Cliente2",
        "InformacaoCarga2", "InformacaoModal2", "ModalRodoviario2", "ModalDutoviario2", "ModalAquaviarioContainer2", "ModalAquaviarioContainerDocumento2",
        "CargaDocumentos2", "CTe4", "DocumentosCTe2", "CTeAnterior2", "CTeAnteriorNota2", "Observacao4", "ContaContabil2", "CentroResultado4",
        "Pedido7", "CargaPedidoProduto2", "PropostaComercial2", "CentroCusto2",
        "Porto2", "TerminalPorto2", "Navio2", "Viagem2", "Schedule2", "Transbordo2", "Container2", "TipoContainer2", "CargaAtualizacaoRolagem2",
        "NFe2", "NotaFiscal6", "OutroDocumento2", "DocumentoAnterior2", "DocumentoAnteriorPapel2", "QuantidadeCarga2", "UnidadeMedida3", "ProdutoPerigoso2",
        "Seguro2", "ModalAereo2", "ModalAereoManuseio2", "ModalAquaviario2", "ModalAquaviarioBalsa2", "ModalFerroviario2", "ModalFerroviarioFerrovia2",
        "ModalMultimodal2", "ModalMultimodalContainer2", "ModalMultimodalContainerDocumento2",
        "TipoCargaEmbarcador2", "GrupoPessoa2", "Certificado2", "Banco2", "CentroResultado3", "PlanoDeConta2", "Justificativa2", "Protocolos3", "MesoRegiao2",
        "InformacoesAdicionais2", "TipoDT2", "UnidadeNegocio2", "TipoPercurso2", "Carga3", "Pedido6", "Documento2",
        "CargaSituacao2", "CargaAgrupadaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao2", "EnvioCancelamentoCarga2", "EnvioCancelamentoCTe2",
        "EnvioCancelamentoAverbacaoCTe2", "JustificativaCancelamento2", "CargaCancelamento3",
        "Carga4", "NotaFiscal4", "CargaCancelamento4", "RetornoAlteracaoPedido2", "Documentacao2",
        "CargaPreCalculoFrete2", "CargaPreCalculoFreteDadosPedido2", "CargaRotaFrete2", "ValePedagio2", "PracaValePedagio2", "DadosTransporte2", "AjusteDatasPedido2",
    };
    for (const char* nome : classes) {
        SCOPED_TRACE(nome);
        const Avulso a = avulso(nome);
        const Message cheio = wcf_tables::filled(cargas::module(), nome, 2);
        const QByteArray xml = a.pedido(cheio);
        const Message lido = a.lido(xml);
        EXPECT_TRUE(lido == cheio);
        EXPECT_EQ(filhos(xml, {"registro"}).size(), a.cls.members.size());
        for (int i = 0; i < int(a.cls.members.size()); ++i) EXPECT_TRUE(lido.isStored(i)) << a.cls.members.begin()[i].name;
        EXPECT_TRUE(a.respondido(a.resposta(cheio)) == cheio);

        // An answer lacking every other element leaves their marks clear.
        Message metade(a.cls);
        for (int i = 0; i < int(a.cls.members.size()); i += 2) metade.setAt(i, cheio.at(i));
        const Message respondido = a.respondido(a.resposta(metade));
        for (int i = 0; i < int(a.cls.members.size()); ++i) EXPECT_EQ(respondido.isStored(i), i % 2 == 0) << a.cls.members.begin()[i].name;
        EXPECT_TRUE(respondido == metade);
    }
}

// The trees the address-sanitizer build frees (with the fuzz seeds of the same records).
TEST(WsCargas, ACustomerWithSubAreasAndARollingWithAVoyageOfThreeCallsAreFreedOnce) {
    Array subareas;
    for (int i = 0; i < 2; ++i)
        subareas.push_back(cargas::newMessage("SubareaCliente2").set(u"Codigo", 10 + i).set(u"Descricao", i ? "Balança" : "Portaria").set(u"TipoSubarea", EnumValue{i ? 3 : 0}));
    auto cliente = std::make_unique<Message>(cargas::newMessage("Cliente2"));
    cliente->set(u"Nome", "Frigorífico Boa Vista").set(u"Subareas", subareas).set(u"Cidades", Array{5002704, "Sidrolândia", true});
    const Message copiaCliente = *cliente;
    const QByteArray clienteXml = writeRequest(teste(), intf(), operacao("EnviarCliente"), {copiaCliente});
    cliente.reset();
    subareas.clear();
    EXPECT_EQ(filhos(clienteXml, {"cliente", "Subareas"}).size(), 2u);
    const std::vector<Filho> cidades = filhos(clienteXml, {"cliente", "Cidades"});
    ASSERT_EQ(cidades.size(), 3u);
    EXPECT_EQ(cidades[0].tipo + u' ' + cidades[1].tipo + u' ' + cidades[2].tipo, QStringLiteral("xsd:int xsd:string xsd:boolean"));
    EXPECT_TRUE(readRequest(teste(), intf(), operacao("EnviarCliente"), clienteXml)[0] == Value(copiaCliente));

    Message porto = cargas::newMessage("Porto2").set(u"Codigo", 7).set(u"Descricao", "Santos");
    Message terminal = cargas::newMessage("TerminalPorto2").set(u"Codigo", 3).set(u"Porto", porto);
    Array escalas;
    for (const char* chegada : {"2026-12-20", "2026-12-23", "2026-12-27"})
        escalas.push_back(cargas::newMessage("Schedule2").set(u"DataPrevisaoChegadaNavio", chegada).set(u"PortoAtracacao", porto).set(u"TerminalAtracacao", terminal));
    Message viagem = cargas::newMessage("Viagem2").set(u"NumeroViagem", 812).set(u"Schedules", escalas).set(u"PortoAtracacao", porto).set(u"TerminalAtracacao", terminal);
    auto rolagem = std::make_unique<Message>(cargas::newMessage("CargaAtualizacaoRolagem2"));
    rolagem->set(u"NumeroCarga", "48213").set(u"PortoOrigem", porto).set(u"PortoDestino", porto).set(u"Viagem", viagem);
    rolagem->set(u"Transbordo", Array{cargas::newMessage("Transbordo2").set(u"Sequencia", 1).set(u"Viagem", viagem).set(u"Porto", porto)});
    // One port set in two places is two ports: a change to one leaves the other.
    rolagem->get(u"PortoOrigem").message().set(u"Descricao", "Paranaguá");
    EXPECT_EQ(rolagem->get(u"PortoDestino").message().get(u"Descricao").toString(), QStringLiteral("Santos"));
    const Message copia = *rolagem;
    rolagem.reset();
    escalas.clear();
    const QByteArray xml = writeRequest(teste(), intf(), operacao("EnviarRolagem"), {copia});
    EXPECT_EQ(filhos(xml, {"cargaAtualizacaoRolagem", "Viagem", "Schedules"}).size(), 3u);
    EXPECT_EQ(netos(xml, {"cargaAtualizacaoRolagem", "Viagem", "Schedules"}),
              (QStringList{"DataPrevisaoChegadaNavio PortoAtracacao TerminalAtracacao", "DataPrevisaoChegadaNavio PortoAtracacao TerminalAtracacao",
                           "DataPrevisaoChegadaNavio PortoAtracacao TerminalAtracacao"}));
    EXPECT_TRUE(readResponse(teste(), intf(), operacao("EnviarRolagem"), writeResponse(teste(), intf(), operacao("EnviarRolagem"), copia)) == Value(copia));

    // A chain of borders, each the other side of the next, reads back; one nested past the
    // runtime's depth limit is refused as unreadable.
    const Avulso fronteira = avulso("Fronteira2");
    auto cadeia = [&](int n) {
        Message f = Message(fronteira.cls).set(u"Descricao", "Ponta Porã");
        for (int i = 0; i < n; ++i) f = Message(fronteira.cls).set(u"FronteiraOutroLado", f);
        return f;
    };
    const Message longa = cadeia(150);
    EXPECT_TRUE(fronteira.respondido(fronteira.resposta(longa)) == longa);
    const QByteArray raso = fronteira.resposta(cadeia(1));
    const qsizetype tag = raso.indexOf(":FronteiraOutroLado>");
    ASSERT_NE(tag, -1) << raso.toStdString();
    const qsizetype inicio = raso.lastIndexOf('<', tag);
    const QByteArray abre = raso.mid(inicio, tag + qsizetype(std::strlen(":FronteiraOutroLado>")) - inicio);
    const QByteArray fecha = "</" + abre.mid(1);
    const QByteArray funda = QByteArray(raso).replace(abre, abre.repeated(250)).replace(fecha, fecha.repeated(250));
    try {
        fronteira.respondido(funda);
        FAIL() << "a chain past the depth limit was read";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Resposta do serviço inválida: a mensagem tem níveis demais"));
    }
}


TEST(WsCargas, TheLoadSituationAndTheCancellationDetailsReadAsTheAnswerGivesThem) {
    // A list of situations, as the answer of the situation query holds it, in the answer's order.
    const ClassDef& situacao = registry().cls(cargas::module(), "CargaSituacao2");
    const Operation busca{"BuscarSituacaoCarga", {}, {"BuscarSituacaoCargaResult", Kind::Array, "ArrayOfCargaSituacao", Nillable, situacao.ns, "CargaSituacao"}};
    const Message primeira = Message(situacao).set(u"NumeroCarga", "48213").set(u"ProtocoloCarga", 771).set(u"SituacaoCarga", EnumValue{4});
    const Message segunda = Message(situacao).set(u"NumeroCarga", "48214").set(u"Mensagem", "Sem situação");
    const QByteArray resposta = writeResponse(cargas::module(), intf(), busca, Array{primeira, segunda});
    const std::vector<Filho> itens = filhos(resposta, {"BuscarSituacaoCargaResult"});
    ASSERT_EQ(itens.size(), 2u) << resposta.toStdString();
    for (const Filho& f : itens) EXPECT_EQ(f.nome, QStringLiteral("CargaSituacao"));
    const Value lida = readResponse(cargas::module(), intf(), busca, resposta);
    ASSERT_EQ(lida.array().size(), 2u);
    EXPECT_EQ(lida.array()[0].message().get(u"NumeroCarga").toString(), QStringLiteral("48213"));
    EXPECT_EQ(enumName(registry().enumeration(cargas::module(), "SituacaoCarga"), lida.array()[0].message().get(u"SituacaoCarga").toEnum()), QStringLiteral("AgNFe"));
    const Message& semSituacao = lida.array()[1].message();
    EXPECT_FALSE(semSituacao.isStored(u"SituacaoCarga"));
    EXPECT_EQ(enumName(registry().enumeration(cargas::module(), "SituacaoCarga"), semSituacao.get(u"SituacaoCarga").toEnum()), QStringLiteral("NaLogistica"));

    // The cancellation details: the five elements the freight integration reads, the date as the
    // service's text; without a situation it reads as "Cancelada", its mark clear.
    const Avulso detalhes = avulso("CargaCancelamento4");
    const Message cancelamento = Message(detalhes.cls)
                                     .set(u"DataCancelamento", "18/12/2026 05:10:00")
                                     .set(u"MotivoCancelamento", "Carga duplicada")
                                     .set(u"MotivoRejeicaoCancelamento", "CT-e já autorizado")
                                     .set(u"SituacaoCancelamento", EnumValue{2})
                                     .set(u"UsuarioERP", "faturamento");
    const Message lido = detalhes.respondido(detalhes.resposta(cancelamento));
    EXPECT_TRUE(lido == cancelamento);
    for (const char16_t* membro : {u"DataCancelamento", u"MotivoCancelamento", u"MotivoRejeicaoCancelamento", u"SituacaoCancelamento", u"UsuarioERP"})
        EXPECT_TRUE(lido.isStored(membro));
    EXPECT_EQ(lido.get(u"DataCancelamento").toString(), QStringLiteral("18/12/2026 05:10:00"));
    const Message semSituacaoCancelamento = detalhes.respondido(detalhes.resposta(Message(detalhes.cls).set(u"MotivoCancelamento", "Carga duplicada")));
    EXPECT_FALSE(semSituacaoCancelamento.isStored(u"SituacaoCancelamento"));
    EXPECT_EQ(enumName(registry().enumeration(cargas::module(), "RetornoSolicitacaoCancelamento"), semSituacaoCancelamento.get(u"SituacaoCancelamento").toEnum()),
              QStringLiteral("Cancelada"));
}

TEST(WsCargas, CargoTypeProtocolsSummaryAndTransportDataSendWhatIsSet) {
    // The cargo type as the freight integration fills it: code and description, in that order.
    const Avulso tipo = avulso("TipoCargaEmbarcador2");
    const QByteArray tipoXml = tipo.pedido(Message(tipo.cls).set(u"Descricao", "Carne bovina resfriada").set(u"CodigoIntegracao", "CBR"));
    EXPECT_EQ(nomes(filhos(tipoXml, {"registro"})), "CodigoIntegracao Descricao");
    EXPECT_EQ(FakeSoap::canonical(tipoXml.toStdString()), FakeSoap::canonical(FakeSoap::golden("cargas_tipo_carga_pedido.xml"))) << tipoXml.toStdString();

    // A document protocol above 32 bits goes in full.
    const Avulso protocolo = avulso("Protocolos3");
    const QByteArray protocoloXml = protocolo.pedido(Message(protocolo.cls).set(u"Protocolo", qint64(4294967296LL)));
    EXPECT_EQ(porNome(filhos(protocoloXml, {"registro"}))["Protocolo"].texto, QStringLiteral("4294967296"));
    EXPECT_EQ(protocolo.lido(protocoloXml).get(u"Protocolo").toInt(), 4294967296LL);

    // The summary's order: its CT-e before its NFS-e, both as "Documento" items.
    const Avulso pedido = avulso("Pedido6");
    const ClassDef& doc = registry().cls(cargas::module(), "Documento2");
    const Message resumo = Message(pedido.cls).set(u"NFSe", Array{Message(doc).set(u"ChaveCTe", "9")}).set(u"CTe", Array{Message(doc).set(u"ChaveCTe", "7"), Message(doc).set(u"ChaveCTe", "8")});
    const QByteArray resumoXml = pedido.pedido(resumo);
    EXPECT_EQ(nomes(filhos(resumoXml, {"registro"})), "CTe NFSe");
    EXPECT_EQ(nomes(filhos(resumoXml, {"registro", "CTe"})), "Documento Documento");
    EXPECT_EQ(nomes(filhos(resumoXml, {"registro", "NFSe"})), "Documento");
    EXPECT_TRUE(pedido.lido(resumoXml) == resumo);

    // The toll voucher without an axle count sends none; the transport data with a truck and two
    // trailers sends three vehicles, each a copy of its own.
    const Avulso vale = avulso("ValePedagio2");
    const QByteArray valeXml = vale.pedido(Message(vale.cls).set(u"ProtocoloCarga", 771).set(u"TipoIntegradora", EnumValue{33}));
    EXPECT_EQ(nomes(filhos(valeXml, {"registro"})), "ProtocoloCarga TipoIntegradora");
    EXPECT_EQ(porNome(filhos(valeXml, {"registro"}))["TipoIntegradora"].texto, QStringLiteral("Target"));
    const Avulso transporte = avulso("DadosTransporte2");
    const Message dados = Message(transporte.cls)
                              .set(u"ProtocoloCarga", 771)
                              .set(u"Veiculo", tracao("ABC1D23", 2))
                              .set(u"Reboque1", tracao("REB1A11", 1).set(u"TipoVeiculo", EnumValue{1}))
                              .set(u"Reboque2", tracao("REB2B22", 1).set(u"TipoVeiculo", EnumValue{1}));
    const QByteArray dadosXml = transporte.pedido(dados);
    EXPECT_EQ(nomes(filhos(dadosXml, {"registro"})), "ProtocoloCarga Reboque1 Reboque2 Veiculo");
    EXPECT_EQ(porNome(filhos(dadosXml, {"registro", "Reboque2"}))["Placa"].texto, QStringLiteral("REB2B22"));
    EXPECT_TRUE(transporte.lido(dadosXml) == dados);
}


TEST(WsCargas, TheTransportDocumentsOrdersAndStagesGoInTheFirmNamespaceOfItsSetting) {
    const Module& m = cargas::module();
    const Message stage = cargas::newMessage("Stage2").set(u"NumeroStage", "10").set(u"OrdemEntrega", 1).set(u"TipoPercurso", EnumValue{1});
    const Message pedido = cargas::newMessage("Pedido5")
                               .set(u"ProtocoloPedido", "771")
                               .set(u"Stage", Array{stage})
                               .set(u"TipoPercurso", cargas::newMessage("TipoPercurso2").set(u"Codigo", 2).set(u"Descricao", "Ida"));
    const Message trator = cargas::newMessage("Veiculo3").set(u"Placa", "ABC1D23").set(u"Reboques", Array{cargas::newMessage("Veiculo3").set(u"Placa", "REB1A11")});
    const Message semPedidos = cargas::newMessage("DocumentoTransporte2").set(u"NumeroCarga", "48213").set(u"Lacres", Array{"L-001", "L-002"}).set(u"Veiculo", trator);
    const Message documento = Message(semPedidos).set(u"Pedido", Array{pedido});
    const std::string rest = uri("Dominio.ObjetosDeValor.WebService.Rest"), acme = rest + ".acme";
    const Operation& op = operacao("EnviarDocumentoTransporte");

    QByteArray resposta;
    {
        const Ajuste firma(kFirma, "acme");
        const Ida ida = enviar("EnviarDocumentoTransporte", documento);
        const QByteArray xml = QByteArray::fromStdString(ida.pedido);
        EXPECT_EQ(FakeSoap::canonical(ida.pedido), FakeSoap::canonical(FakeSoap::golden("cargas_documento_transporte_pedido.xml"))) << ida.pedido;
        const std::vector<Filho> lacres = filhos(xml, {"documentoTransporte", "Lacres"});
        ASSERT_EQ(lacres.size(), 2u);
        for (const Filho& l : lacres) EXPECT_EQ(l.nome + u' ' + l.ns, QStringLiteral("string ") + QLatin1String(kArrays));
        EXPECT_EQ(lacres[0].texto + u' ' + lacres[1].texto, QStringLiteral("L-001 L-002"));
        // The orders under "Pedido" (the member's name), each item "Pedido" of the firm, and its
        // stage likewise; the stage's route is the enumeration, the order's the record.
        const std::vector<Filho> pedidos = filhos(xml, {"documentoTransporte", "Pedido"});
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].nome + u' ' + pedidos[0].ns, QStringLiteral("Pedido ") + q(acme));
        EXPECT_EQ(nomes(filhos(xml, {"Pedido", "Pedido"})), "ProtocoloPedido Stage TipoPercurso");
        const std::vector<Filho> stages = filhos(xml, {"Pedido", "Stage"});
        ASSERT_EQ(stages.size(), 1u);
        EXPECT_EQ(stages[0].nome + u' ' + stages[0].ns, QStringLiteral("Stage ") + q(acme));
        std::map<QString, Filho> doStage = porNome(filhos(xml, {"Stage", "Stage"}));
        EXPECT_EQ(doStage["TipoPercurso"].texto + u' ' + doStage["TipoPercurso"].ns, QStringLiteral("Ida ") + q(acme));
        EXPECT_EQ(nomes(filhos(xml, {"Pedido", "TipoPercurso"})), "Codigo Descricao");
        // The trailer is a vehicle of the Rest namespace, not of the fleet's.
        const std::vector<Filho> reboques = filhos(xml, {"documentoTransporte", "Veiculo", "Reboques"});
        ASSERT_EQ(reboques.size(), 1u);
        EXPECT_EQ(reboques[0].nome + u' ' + reboques[0].ns, QStringLiteral("Veiculo ") + q(rest));
        EXPECT_TRUE(ida.volta == Value(documento));
        resposta = writeResponse(teste(), intf(), op, documento);
    }

    // Without the firm (unset or blank) nothing holding its records is sent or read, and the
    // clerk is told which setting is missing; the rest of the document goes as usual.
    for (const char* valor : {static_cast<const char*>(nullptr), "   "}) {
        SCOPED_TRACE(valor ? "blank" : "unset");
        const Ajuste semFirma(kFirma, valor);
        const Message vazio = Message(semPedidos).set(u"Pedido", Array{});
        for (const Message* recusado : {&documento, &vazio}) {
            FakeSoap peer;
            peer.route("/Cargas.svc", soapAction(intf(), op).toStdString(), {200, resposta.toStdString()});
            HttpRio rio;
            rio.url = q(peer.url("/Cargas.svc"));
            try {
                rio.call(teste(), intf(), op, {*recusado});
                ADD_FAILURE() << "a document with orders was sent without the firm";
            } catch (const NetError& e) {
                EXPECT_TRUE(e.message().contains(QLatin1String(kFirma))) << e.message().toStdString();
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("A mensagem não pode ser enviada"))) << e.message().toStdString();
            }
            EXPECT_TRUE(peer.requests().empty());
        }
        try {
            readResponse(teste(), intf(), op, resposta);
            ADD_FAILURE() << "an answer with orders was read without the firm";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Resposta do serviço inválida: o elemento DocumentoTransporte.Pedido é de um namespace que depende da "
                                                  "configuração VELMO_CARGAS_REST_FIRMA, que não está definida"));
        }
        const Ida ida = enviar("EnviarDocumentoTransporte", semPedidos);
        EXPECT_EQ(nomes(filhos(QByteArray::fromStdString(ida.pedido), {"documentoTransporte"})), "Lacres NumeroCarga Veiculo");
        EXPECT_TRUE(ida.volta == Value(semPedidos));
        // Other records of the module are unaffected.
        EXPECT_NO_THROW(avulso("CargaSituacao2").pedido(cargas::newMessage("CargaSituacao2").set(u"ProtocoloCarga", 771)));
    }

    // A grouping's order carries its invoices under "NotasFiscal".
    const Avulso agrupado = avulso("PedidoAgrupamento2");
    const QByteArray agrupadoXml = agrupado.pedido(Message(agrupado.cls).set(u"NumeroPedido", "P-1").set(u"NotasFiscal", Array{cargas::newMessage("NotaFiscal5").set(u"Numero", 5)}));
    EXPECT_EQ(nomes(filhos(agrupadoXml, {"registro"})), "NotasFiscal NumeroPedido");
    const std::vector<Filho> notas = filhos(agrupadoXml, {"registro", "NotasFiscal"});
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_EQ(notas[0].nome + u' ' + notas[0].ns, QStringLiteral("NotaFiscal ") + q(uri("Dominio.ObjetosDeValor.Embarcador.NFe")));
    (void)m;
}

TEST(WsCargas, BookingRecordsWriteEveryElementInTheirOrderAndRefuseAMissingDate) {
    const XsDateTime data = XsDateTime::fromString(u"2026-12-18T06:00:00-03:00");
    const Avulso detalhes = avulso("BookingContainerDetails2");
    const Message datas = Message(detalhes.cls).set(u"EmptyGate", data).set(u"ContainerAtCY", data).set(u"EmptyGateInDestination", data);
    const QByteArray xml = detalhes.pedido(datas);
    EXPECT_EQ(FakeSoap::canonical(xml.toStdString()), FakeSoap::canonical(FakeSoap::golden("cargas_booking_container_pedido.xml"))) << xml.toStdString();
    const std::vector<Filho> fs = filhos(xml, {"registro"});
    EXPECT_EQ(nomes(fs), "EmptyGate TerminalName ContainerAtCY ContainerNumber SealNumber EmptyGateInDestination");
    for (const Filho& f : fs) EXPECT_EQ(f.nil, !f.nome.contains(u"Gate") && !f.nome.contains(u"AtCY")) << f.nome.toStdString();
    EXPECT_EQ(fs[0].texto, QStringLiteral("2026-12-18T06:00:00-03:00"));

    // A required date that holds none is refused, naming it; nothing is written.
    struct Falta {
        Message registro;
        const char* elemento;
    } faltas[] = {
        {Message(detalhes.cls), "BookingContainerDetails.EmptyGate"},
        {Message(detalhes.cls).set(u"EmptyGate", data).set(u"EmptyGateInDestination", data), "BookingContainerDetails.ContainerAtCY"},
        {Message(datas).set(u"EmptyGateInDestination", Value()), "BookingContainerDetails.EmptyGateInDestination"},
    };
    for (const Falta& f : faltas) {
        SCOPED_TRACE(f.elemento);
        try {
            detalhes.pedido(f.registro);
            ADD_FAILURE() << "written without its date";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(f.elemento), std::string::npos) << e.what();
        }
    }

    // The portage records with their dates and nothing else: 26 elements, the numbers as 0.
    const Avulso portage = avulso("BookingPortage2");
    Message frete = cargas::newMessage("BookingPortageFreight2");
    for (const char16_t* d : {u"BookingDate", u"PortOfLoadingETS", u"PortOfDischargeETA", u"RevisionOfDeparture", u"Departure", u"RevisionArrival", u"FinalArrival",
                              u"GateOutDestination", u"CargoDeadline", u"DraftDeadline"})
        frete.set(d, data);
    const Message rota = cargas::newMessage("BookingPortageRoutingInformation2").set(u"PortOfLoading", data).set(u"PortOfDischarge", data);
    const QByteArray portageXml =
        portage.pedido(Message(portage.cls).set(u"Freight", frete).set(u"RoutingInformation", rota).set(u"CargoDetails", cargas::newMessage("BookingPortageCargoDetails2")));
    std::map<QString, Filho> deFrete = porNome(filhos(portageXml, {"registro", "Freight"}));
    std::map<QString, Filho> deRota = porNome(filhos(portageXml, {"registro", "RoutingInformation"}));
    const std::vector<Filho> carga = filhos(portageXml, {"registro", "CargoDetails"});
    EXPECT_EQ(deFrete.size() + deRota.size() + carga.size(), 26u);
    EXPECT_EQ(deFrete["BookingNumber"].texto + deFrete["ShipmentMovement"].texto + deRota["RoutingCode"].texto + deRota["VoyageNo"].texto, QStringLiteral("0000"));
    ASSERT_EQ(carga.size(), 1u);
    EXPECT_EQ(carga[0].nome + u' ' + carga[0].texto, QStringLiteral("TotalNumberOfPackages 0"));
    EXPECT_TRUE(deFrete["VoyageNo"].nil);
    EXPECT_TRUE(deRota["PortOfoadingLocation"].nil && deRota["PortOfDischargLocation"].nil);

    // A new booking: three nil texts, two 0, three nil records, in the table's order.
    const Avulso booking = avulso("Booking2");
    const std::vector<Filho> novo = filhos(booking.pedido(Message(booking.cls)), {"registro"});
    EXPECT_EQ(nomes(novo), "ProtocolReferenceIntegration ClientReference Reference ModeOfTransport TypeOfTransport Status Portage Container");
    QString forma;
    for (const Filho& f : novo) forma += f.nil ? QStringLiteral("nil ") : f.texto + u' ';
    EXPECT_EQ(forma, QStringLiteral("nil nil nil 0 0 nil nil nil "));

    // Every booking record, filled, reads back equal with all its elements.
    for (const char* nome : {CARGAS_RESERVAS}) {
        SCOPED_TRACE(nome);
        const Avulso a = avulso(nome);
        const Message cheio = wcf_tables::filled(cargas::module(), nome, 2);
        const QByteArray cheioXml = a.pedido(cheio);
        EXPECT_EQ(filhos(cheioXml, {"registro"}).size(), a.cls.members.size());
        EXPECT_TRUE(a.lido(cheioXml) == cheio);
        EXPECT_TRUE(a.respondido(a.resposta(cheio)) == cheio);
    }
}

TEST(WsCargas, TheLoadProtocolsTellAnAbsentProtocolFromZero) {
    const Ida soCarga = enviar("EnviarProtocolos", cargas::Protocolos4(0));
    const std::vector<Filho> fs = filhos(QByteArray::fromStdString(soCarga.pedido), {"protocolo"});
    ASSERT_EQ(fs.size(), 1u) << soCarga.pedido;
    EXPECT_EQ(fs[0].nome + u' ' + fs[0].texto, QStringLiteral("protocoloIntegracaoCarga 0"));
    EXPECT_EQ(cargas::protocoloIntegracaoCarga(soCarga.volta.message()), std::optional<qint32>(0));
    EXPECT_FALSE(cargas::protocoloIntegracaoPedido(soCarga.volta.message()).has_value());

    const Message novo = cargas::newMessage("Protocolos4");
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(novo.isStored(i)) << novo.cls().members.begin()[i].name;
    EXPECT_FALSE(cargas::protocoloIntegracaoCarga(novo).has_value());

    // The answer of an added load, with the order's protocol only, or both.
    const Avulso p = avulso("Protocolos4");
    const Message soPedido = p.respondido(p.resposta(Message(p.cls).set(u"protocoloIntegracaoPedido", 9)));
    EXPECT_FALSE(soPedido.isStored(u"protocoloIntegracaoCarga"));
    EXPECT_FALSE(cargas::protocoloIntegracaoCarga(soPedido).has_value());
    EXPECT_EQ(cargas::protocoloIntegracaoPedido(soPedido), std::optional<qint32>(9));
    const Message ambos = p.respondido(p.resposta(cargas::Protocolos4(48213, 9)));
    EXPECT_EQ(cargas::protocoloIntegracaoCarga(ambos), std::optional<qint32>(48213));
    EXPECT_EQ(nomes(filhos(p.pedido(cargas::Protocolos4(48213, 9)), {"registro"})), "protocoloIntegracaoCarga protocoloIntegracaoPedido");
}

TEST(WsCargas, LoadReferencesOrdersAndLoadingsSendWhatIsSet) {
    struct Caso {
        const char* cls;
        std::function<void(Message&)> preenche;
        const char* elementos;
    } casos[] = {
        {"CodigosIntegracao2", [](Message& r) { r.set(u"NumeroCarga", "48213"); }, "NumeroCarga"},
        {"DadosTransporteMaritimo2", [](Message& r) { r.set(u"NumeroBL", "BL-77"); }, "NumeroBL"},
        {"AlteracaoPedido2", [](Message& r) { r.set(u"ProtocoloIntegracaoPedido", 9).set(u"DataPrevisaoEntrega", "20/12/2026"); },
         "DataPrevisaoEntrega ProtocoloIntegracaoPedido"},
        {"Produto3", [](Message& r) { r.set(u"CodigoProduto", "0101").set(u"ProdutoLotes", Array{}); }, "CodigoProduto ProdutoLotes"},
        {"Filiais2", [](Message& r) { r.set(u"Situacao", EnumValue{0}); }, "Situacao"},
        {"Carregamento3", [](Message& r) { r.set(u"ProtocoloPreCarga", "PC-1").set(u"ProtocolosPedidos", Array{8, 9}); }, "ProtocoloPreCarga ProtocolosPedidos"},
        {"FreteRota2", [](Message& r) { r.set(u"rotaSemFrete", Value()); }, "rotaSemFrete"},
    };
    std::map<std::string, QByteArray> escrito;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cls);
        const Avulso a = avulso(c.cls);
        Message r(a.cls);
        c.preenche(r);
        const QByteArray xml = a.pedido(r);
        EXPECT_EQ(nomes(filhos(xml, {"registro"})), c.elementos);
        EXPECT_TRUE(a.lido(xml) == r);
        escrito[c.cls] = xml;
    }
    EXPECT_TRUE(filhos(escrito["Produto3"], {"registro", "ProdutoLotes"}).empty());
    EXPECT_EQ(porNome(filhos(escrito["Filiais2"], {"registro"}))["Situacao"].texto, QStringLiteral("SemSitaucao"));
    const std::vector<Filho> protocolos = filhos(escrito["Carregamento3"], {"registro", "ProtocolosPedidos"});
    ASSERT_EQ(protocolos.size(), 2u);
    EXPECT_EQ(protocolos[0].nome + u' ' + protocolos[0].ns + u' ' + protocolos[0].texto + u' ' + protocolos[1].texto,
              QStringLiteral("int %1 8 9").arg(QLatin1String(kArrays)));
    EXPECT_TRUE(porNome(filhos(escrito["FreteRota2"], {"registro"}))["rotaSemFrete"].nil);

    // The route's untyped values: absent when never set, a number read back as the number.
    const Avulso rota = avulso("FreteRota2");
    const QByteArray semValor = rota.pedido(Message(rota.cls).set(u"Codigo", "R1"));
    EXPECT_EQ(nomes(filhos(semValor, {"registro"})), "Codigo");
    const Message lida = rota.respondido(rota.resposta(Message(rota.cls).set(u"rotaSemFrete", 3.5).set(u"tabelas", "T-9")));
    EXPECT_EQ(lida.get(u"rotaSemFrete").toDouble(), 3.5);
    EXPECT_EQ(lida.get(u"tabelas").toString(), QStringLiteral("T-9"));

    // The loading through the test interface: its orders' protocols as "int" items.
    const Ida carregamento = enviar("EnviarCarregamento", cargas::newMessage("Carregamento3").set(u"ProtocolosPedidos", Array{8, 9}).set(u"ProtocoloCarregamento", 3));
    EXPECT_EQ(nomes(filhos(QByteArray::fromStdString(carregamento.pedido), {"carregamento", "ProtocolosPedidos"})), "int int");
    EXPECT_EQ(carregamento.volta.message().get(u"ProtocolosPedidos").array().size(), 2u);
}

TEST(WsCargas, EveryRecordOfTheSecondHalfReadsBackEqual) {
    const Ajuste firma(kFirma, "acme");
    const char* classes[] = {
        "DocumentoTransporte2", "Veiculo3", "Motorista4", "Pedido5", "Stage2", "AtualizacaoStatusEtapa2", "Agrupador2", "Roteirizacao2", "PedidoAgrupamento2",
        "PortoViagem2", "NavioViagem2", "InLand2", "ViaTransporte2", "Especie2", "Despachante2", "EmbarqueContainer2", "CodigosIntegracao2", "CargaIntegracaoCompleta2",
        "RetornoBooking2", "DadosTransporteMaritimo2", "Protocolos4", "PostagemCorreios2",
        "FinalidadeProduto2", "MarcaProduto2", "CanalEntrega2", "CanalVenda2", "BlocosPedidosCarregamento2", "LinhaSeparacao2", "Lote2", "Volume2",
        "NotaFiscalContabilizacao2", "EnderecoProduto2", "BlocoCarregamento3", "Filiais2", "Organizacao2", "AlteracaoPedido2",
        "Carregamento3", "Anexo2", "MotoristaContato2", "Distribuicao2", "TipoDetalhe2", "FaixaTemperatura2", "EmpresaResponsavel2", "Doca2", "BlocoCarregamento4",
        "FreteRota2", "Componente2", "ComponenteAdicional2",
    };
    for (const char* nome : classes) {
        SCOPED_TRACE(nome);
        const Avulso a = avulso(nome);
        const Message cheio = wcf_tables::filled(cargas::module(), nome, 2);
        const QByteArray xml = a.pedido(cheio);
        const Message lido = a.lido(xml);
        EXPECT_TRUE(lido == cheio);
        EXPECT_EQ(filhos(xml, {"registro"}).size(), a.cls.members.size());
        EXPECT_TRUE(a.respondido(a.resposta(cheio)) == cheio);
        Message metade(a.cls);
        for (int i = 0; i < int(a.cls.members.size()); i += 2) metade.setAt(i, cheio.at(i));
        const Message respondido = a.respondido(a.resposta(metade));
        for (int i = 0; i < int(a.cls.members.size()); ++i) EXPECT_EQ(respondido.isStored(i), i % 2 == 0) << a.cls.members.begin()[i].name;
        EXPECT_TRUE(respondido == metade);
    }
}

// The load message as the freight integration fills it: the parties, vehicle with its model and
// a trailer, drivers, products with a batch, operation and cargo types, weights and terms.
Message cargaDoRomaneio() {
    Message remetente = cargas::newMessage("Pessoa2").set(u"CPFCNPJ", "11222333000181").set(u"RazaoSocial", "Frigorífico Boa Vista Ltda");
    Message destinatario = cargas::newMessage("Pessoa2").set(u"CPFCNPJ", "44555666000172").set(u"RazaoSocial", "Açougue São João Ltda");
    Message filial = cargas::newMessage("Filial4").set(u"CodigoIntegracao", "0001");
    Message transportadora = cargas::newMessage("Empresa3").set(u"CNPJ", "77888999000163");
    Message modelo = cargas::newMessage("ModeloVeicular2").set(u"CodigoIntegracao", "TRUCK").set(u"Descricao", "Truck").set(u"TipoModeloVeicular", EnumValue{2});
    Message operacaoCarga = cargas::newMessage("TipoOperacao2").set(u"CodigoIntegracao", "VENDA").set(u"CNPJsDaOperacao", Array{"11222333000181"});
    Message tipoCarga = cargas::newMessage("TipoCargaEmbarcador2").set(u"CodigoIntegracao", "RESF").set(u"Descricao", "Resfriados");
    Message lote = cargas::newMessage("Lote2").set(u"NumeroLote", "L-0412").set(u"QuantidadeLote", rtl::Decimal::fromString(u"18.500"));
    Message produto = cargas::newMessage("Produto3");
    produto.set(u"CodigoProduto", "1020").set(u"DescricaoProduto", "Contrafilé resfriado").set(u"CodigoGrupoProduto", "10").set(u"DescricaoGrupoProduto", "Bovinos");
    produto.set(u"UnidadeMedida", "KG").set(u"Quantidade", rtl::Decimal::fromString(u"18.500")).set(u"ValorUnitario", rtl::Decimal::fromString(u"42.9000"));
    produto.set(u"PesoUnitario", rtl::Decimal::fromString(u"1.0000")).set(u"PesoLiquidoUnitario", rtl::Decimal::fromString(u"0.9800"));
    produto.set(u"Altura", rtl::Decimal::fromString(u"0.30")).set(u"Largura", rtl::Decimal::fromString(u"0.40")).set(u"MetroCubito", rtl::Decimal::fromString(u"0.036"));
    produto.set(u"ProdutoLotes", Array{lote});
    Message c = cargas::newMessage("CargaIntegracao2");
    c.set(u"Veiculo", tracao("ABC1D23", 2)).set(u"TransportadoraEmitente", transportadora).set(u"TipoTomador", EnumValue{1}).set(u"TipoPagamento", EnumValue{0});
    c.set(u"TipoOperacao", operacaoCarga).set(u"TipoCargaEmbarcador", tipoCarga).set(u"Remetente", remetente).set(u"Produtos", Array{produto});
    c.set(u"PesoLiquido", rtl::Decimal::fromString(u"18.13")).set(u"PesoBruto", rtl::Decimal::fromString(u"18.50")).set(u"OrdemEntrega", 1);
    c.set(u"NumeroPedidoEmbarcador", "000412-1").set(u"NumeroCarga", "000412").set(u"Motoristas", Array{cargas::newMessage("Motorista6").set(u"CPF", "12345678909")});
    c.set(u"ModeloVeicular", modelo).set(u"Filial", filial).set(u"FecharCargaAutomaticamente", true).set(u"Distancia", rtl::Decimal::fromString(u"412.0"));
    c.set(u"Destinatario", destinatario);
    return c;
}

// The load goes as the one parameter of AdicionarCarga.
QByteArray pedidoDaCarga(const Message& carga) {
    return writeRequest(cargas::module(), cargas::ICargasDef(), *findOperation(cargas::ICargasDef(), u"AdicionarCarga"), {carga});
}
Message cargaLida(const QByteArray& xml) {
    return readRequest(cargas::module(), cargas::ICargasDef(), *findOperation(cargas::ICargasDef(), u"AdicionarCarga"), xml)[0].message();
}

TEST(WsCargas, TheLoadMessageSendsExactlyWhatTheIntegrationSetInTheServicesOrder) {
    const Message carga = cargaDoRomaneio();
    const QByteArray xml = pedidoDaCarga(carga);
    EXPECT_EQ(FakeSoap::canonical(xml.toStdString()), FakeSoap::canonical(FakeSoap::golden("cargas_carga_integracao_pedido.xml"))) << xml.toStdString();
    const std::vector<Filho> fs = filhos(xml, {"cargaIntegracao"});
    EXPECT_EQ(nomes(fs),
              "Destinatario Distancia FecharCargaAutomaticamente Filial ModeloVeicular Motoristas NumeroCarga NumeroPedidoEmbarcador OrdemEntrega PesoBruto "
              "PesoLiquido Produtos Remetente TipoCargaEmbarcador TipoOperacao TipoPagamento TipoTomador TransportadoraEmitente Veiculo");
    for (const Filho& f : fs) EXPECT_EQ(f.ns, q(uri("Dominio.ObjetosDeValor.WebService.Carga"))) << f.nome.toStdString();
    const auto porCampo = porNome(fs);
    EXPECT_EQ(porCampo.at(QStringLiteral("TipoTomador")).texto, QStringLiteral("Remetente"));
    EXPECT_EQ(porCampo.at(QStringLiteral("TipoPagamento")).texto, QStringLiteral("Pago"));
    EXPECT_EQ(porCampo.at(QStringLiteral("Distancia")).texto, QStringLiteral("412.0"));
    // Each part in the namespace of its own class.
    struct Parte {
        QStringList caminho;
        const char* clr;
        const char* nomes;
    } partes[] = {
        {{"cargaIntegracao", "TipoOperacao"}, "Dominio.ObjetosDeValor.Embarcador.Carga", "CNPJsDaOperacao CodigoIntegracao"},
        {{"cargaIntegracao", "Produtos", "Produto"}, "Dominio.ObjetosDeValor.Embarcador.Pedido",
         "Altura CodigoGrupoProduto CodigoProduto DescricaoGrupoProduto DescricaoProduto Largura MetroCubito PesoLiquidoUnitario PesoUnitario ProdutoLotes "
         "Quantidade UnidadeMedida ValorUnitario"},
        {{"Produto", "ProdutoLotes", "Lote"}, "Dominio.ObjetosDeValor.Embarcador.NFe", "NumeroLote QuantidadeLote"},
        {{"cargaIntegracao", "Motoristas", "Motorista"}, "Dominio.ObjetosDeValor.Embarcador.Carga", "CPF"},
        {{"cargaIntegracao", "Remetente"}, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "CPFCNPJ RazaoSocial"},
        {{"cargaIntegracao", "Filial"}, "Dominio.ObjetosDeValor.Embarcador.Filial", "CodigoIntegracao"},
        {{"cargaIntegracao", "ModeloVeicular"}, "Dominio.ObjetosDeValor.Embarcador.Carga", "CodigoIntegracao Descricao TipoModeloVeicular"},
    };
    for (const Parte& p : partes) {
        SCOPED_TRACE(p.caminho.join(u'/').toStdString());
        const std::vector<Filho> dela = filhos(xml, p.caminho);
        EXPECT_EQ(nomes(dela), QString::fromUtf8(p.nomes));
        for (const Filho& f : dela) EXPECT_EQ(f.ns, q(uri(p.clr))) << f.nome.toStdString();
    }
    const std::vector<Filho> cnpjs = filhos(xml, {"TipoOperacao", "CNPJsDaOperacao"});
    ASSERT_EQ(cnpjs.size(), 1u);
    EXPECT_EQ(cnpjs[0].nome, QStringLiteral("string"));
    EXPECT_EQ(cnpjs[0].ns, QString::fromLatin1(kArrays));
    EXPECT_TRUE(cargaLida(xml) == carga);
}

// What is set is written and only that: a default value is a value, a nil goes as nil, a value
// set twice keeps the last, and a read sets exactly what the answer carried.
TEST(WsCargas, TheLoadMessageWritesAFieldOnlyOnceSetAndReadsWhatItFinds) {
    const Message vazia = cargas::newMessage("CargaIntegracao2");
    std::map<Kind, int> porTipo;
    int valoresNulos = 0;
    for (const Member& mb : vazia.cls().members) {
        ++porTipo[mb.kind];
        valoresNulos += (mb.flags & Nillable) && mb.kind != Kind::String && mb.kind != Kind::Class && mb.kind != Kind::Array ? 1 : 0;
    }
    EXPECT_EQ(porTipo, (std::map<Kind, int>{{Kind::String, 106}, {Kind::Class, 61}, {Kind::Decimal, 24}, {Kind::Boolean, 29}, {Kind::Int, 21},
                                            {Kind::Long, 1}, {Kind::Enum, 16}, {Kind::Array, 11}}));
    EXPECT_EQ(valoresNulos, 12);
    for (int i = 0; i < int(vazia.cls().members.size()); ++i) EXPECT_FALSE(vazia.isStored(i)) << vazia.cls().members.begin()[i].name;
    EXPECT_TRUE(filhos(pedidoDaCarga(vazia), {"cargaIntegracao"}).empty());

    struct Caso {
        const char* campo;
        Value valor;
        const char* texto;  // null: written nil
    } casos[] = {
        {"NumeroCarga", QString(), ""},
        {"OrdemEntrega", 0, "0"},
        {"FecharCargaAutomaticamente", false, "false"},
        {"TipoTomador", EnumValue{0}, "NaoInformado"},
        {"AcondicionamentoCarga", EnumValue{0}, "NaoDefinido"},
        {"Distancia", rtl::Decimal::fromString(u"0"), "0"},
        {"ProtocoloCotacao", qint64(0), "0"},
        {"Destinatario", cargas::newMessage("Pessoa2"), ""},
        {"Lacres", Array{}, ""},
        {"Veiculo", Value(), nullptr},
        {"Observacao", Value(), nullptr},
        {"StatusEXP", Value(), nullptr},
        {"ExecaoCab", Value(), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Message m = cargas::newMessage("CargaIntegracao2");
        m.set(QString::fromUtf8(c.campo), c.valor);
        EXPECT_TRUE(m.isStored(QString::fromUtf8(c.campo)));
        const QByteArray xml = pedidoDaCarga(m);
        const std::vector<Filho> fs = filhos(xml, {"cargaIntegracao"});
        ASSERT_EQ(fs.size(), 1u) << xml.toStdString();
        EXPECT_EQ(fs[0].nome, QString::fromUtf8(c.campo));
        EXPECT_EQ(fs[0].nil, c.texto == nullptr);
        if (c.texto) EXPECT_EQ(fs[0].texto, QString::fromUtf8(c.texto));
        const Message lida = cargaLida(xml);
        EXPECT_TRUE(lida == m);
        for (int i = 0; i < int(lida.cls().members.size()); ++i) {
            const char* nome = lida.cls().members.begin()[i].name;
            EXPECT_EQ(lida.isStored(i), std::strcmp(nome, c.campo) == 0) << nome;
        }
    }
    Message duas = cargas::newMessage("CargaIntegracao2").set(u"NumeroCarga", "000411").set(u"NumeroCarga", "000412");
    const std::vector<Filho> fs = filhos(pedidoDaCarga(duas), {"cargaIntegracao"});
    ASSERT_EQ(fs.size(), 1u);
    EXPECT_EQ(fs[0].texto, QStringLiteral("000412"));

    // An answer that left elements out: their fields keep their defaults, unmarked.
    const Avulso a = avulso("CargaIntegracao2");
    const Message cheia = wcf_tables::filled(cargas::module(), "CargaIntegracao2", 1);
    Message parte(a.cls);
    for (const char* campo : {"Destinatario", "NumeroCarga", "PesoBruto", "Lacres"}) parte.set(QString::fromUtf8(campo), cheia.get(QString::fromUtf8(campo)));
    const Message respondida = a.respondido(a.resposta(parte));
    EXPECT_TRUE(respondida == parte);
    EXPECT_EQ(respondida.slotCount(), 4);
    EXPECT_FALSE(respondida.isStored(u"Distancia"));
    EXPECT_EQ(respondida.get(u"OrdemEntrega").toInt(), 0);
    EXPECT_EQ(respondida.get(u"Remetente").isNil(), true);
}

TEST(WsCargas, TheLoadMessageKeepsDecimalsInt64sListsAndDaysExactly) {
    Message c = cargas::newMessage("CargaIntegracao2");
    c.set(u"ValorTotalPedido", rtl::Decimal::fromString(u"12345678901234.5678")).set(u"PesoBruto", rtl::Decimal::fromString(u"-0.0001"));
    c.set(u"Lacres", Array{"L-001", "L-002", ""}).set(u"DiasRestricaoEntrega", Array{EnumValue{1}, EnumValue{6}, EnumValue{0}});
    for (qint64 cotacao : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), qint64(4294967296LL)}) {
        SCOPED_TRACE(cotacao);
        c.set(u"ProtocoloCotacao", cotacao);
        const QByteArray xml = pedidoDaCarga(c);
        const auto campos = porNome(filhos(xml, {"cargaIntegracao"}));
        EXPECT_EQ(campos.at(QStringLiteral("ProtocoloCotacao")).texto, QString::number(cotacao));
        EXPECT_EQ(campos.at(QStringLiteral("ValorTotalPedido")).texto, QStringLiteral("12345678901234.5678"));
        EXPECT_EQ(campos.at(QStringLiteral("PesoBruto")).texto, QStringLiteral("-0.0001"));
        const Message lida = cargaLida(xml);
        EXPECT_EQ(lida.get(u"ProtocoloCotacao").toInt(), cotacao);
        EXPECT_EQ(lida.get(u"ValorTotalPedido").toDecimal().toString(), QStringLiteral("12345678901234.5678"));
        EXPECT_TRUE(lida == c);
        const std::vector<Filho> lacres = filhos(xml, {"cargaIntegracao", "Lacres"});
        ASSERT_EQ(lacres.size(), 3u);
        for (const Filho& f : lacres) {
            EXPECT_EQ(f.nome, QStringLiteral("string"));
            EXPECT_EQ(f.ns, QString::fromLatin1(kArrays));
        }
        const std::vector<Filho> dias = filhos(xml, {"cargaIntegracao", "DiasRestricaoEntrega"});
        EXPECT_EQ(nomes(dias), "DiaSemana DiaSemana DiaSemana");
        ASSERT_EQ(dias.size(), 3u);
        EXPECT_EQ(dias[0].texto + u' ' + dias[1].texto + u' ' + dias[2].texto, QStringLiteral("Segunda Sabado Domingo"));
        EXPECT_EQ(dias[0].ns, q(uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores")));
    }
    // A decimal or a 64-bit number past its range does not read as some other value.
    const QByteArray xml = pedidoDaCarga(c);
    for (const char* errado : {"9223372036854775808", "12.5"}) {
        SCOPED_TRACE(errado);
        QByteArray ruim = xml;
        ruim.replace(QByteArray::number(qint64(4294967296LL)), errado);
        EXPECT_THROW(cargaLida(ruim), NetError);
    }
}

// Every record the module knows, the load's parts and answers among them: each element written,
// read back equal, and an answer with every other element leaves the rest unmarked at their
// defaults. A booking writes its parts' dates too: it is filled all the way down.
TEST(WsCargas, EveryRecordOfTheModuleReadsBackEqual) {
    const Ajuste firma(kFirma, "acme");
    ASSERT_EQ(known().classes.size(), 234u);
    for (const ClassDef* c : known().classes) {
        SCOPED_TRACE(c->name);
        const Avulso a(*c);
        const Message cheio = wcf_tables::filled(a.dono, c->name, std::strstr(c->name, "Booking") ? 4 : 2);
        for (int i = 0; i < int(a.cls.members.size()); ++i) ASSERT_TRUE(cheio.isStored(i));
        const QByteArray xml = a.pedido(cheio);
        EXPECT_TRUE(a.lido(xml) == cheio);
        EXPECT_EQ(filhos(xml, {"registro"}).size(), a.cls.members.size());
        EXPECT_TRUE(a.respondido(a.resposta(cheio)) == cheio);
        Message metade(a.cls);
        for (int i = 0; i < int(a.cls.members.size()); i += 2) metade.setAt(i, cheio.at(i));
        if (std::strstr(c->name, "Booking")) continue;  // every element of a booking goes, set or not
        const Message respondido = a.respondido(a.resposta(metade));
        for (int i = 0; i < int(a.cls.members.size()); ++i) EXPECT_EQ(respondido.isStored(i), i % 2 == 0) << a.cls.members.begin()[i].name;
        EXPECT_TRUE(respondido == metade);
    }
    // Element classes stand for their record, under its XML name.
    for (auto [elemento, tipo] : {std::pair{"CargaIntegracao", "CargaIntegracao2"}, {"Produto2", "Produto4"}, {"Pedido4", "Pedido8"}, {"ICMS", "ICMS2"}}) {
        SCOPED_TRACE(elemento);
        EXPECT_EQ(&registry().cls(cargas::module(), elemento), &registry().cls(cargas::module(), tipo));
    }
}

// A load of two drivers, a vehicle with three trailers and fifty products: copied, written and
// freed through its root (the address sanitizer's runs check that each part goes once).
TEST(WsCargas, ALargeLoadIsFreedThroughItsRoot) {
    auto carga = std::make_unique<Message>(cargaDoRomaneio());
    Array reboques, produtos;
    for (const char* placa : {"REB1A11", "REB2B22", "REB3C33"}) reboques.push_back(tracao(placa, 1).set(u"TipoVeiculo", EnumValue{1}));
    carga->get(u"Veiculo").message().set(u"Reboques", reboques);
    for (int i = 0; i < 50; ++i) produtos.push_back(wcf_tables::filled(cargas::module(), "Produto3", 1).set(u"CodigoProduto", QString::number(i)));
    produtos.push_back(Value());  // an empty slot
    carga->set(u"Produtos", produtos).set(u"Motoristas", Array{cargas::newMessage("Motorista6").set(u"CPF", "12345678909"), cargas::newMessage("Motorista6").set(u"CPF", "98765432100")});
    const Message copia = *carga;
    const QByteArray xml = pedidoDaCarga(*carga);
    carga.reset();
    produtos.clear();
    EXPECT_EQ(copia.get(u"Produtos").array().size(), 51u);
    EXPECT_EQ(filhos(xml, {"cargaIntegracao", "Produtos"}).size(), 51u);
    EXPECT_EQ(filhos(xml, {"cargaIntegracao", "Motoristas"}).size(), 2u);
    EXPECT_EQ(filhos(xml, {"Veiculo", "Reboques"}).size(), 3u);
    EXPECT_EQ(pedidoDaCarga(copia), xml);
}

}  // namespace cargas_test
