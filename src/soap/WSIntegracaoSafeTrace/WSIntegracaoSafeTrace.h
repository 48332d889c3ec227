#pragma once
// The meat-traceability contract: the interface LeitorCarnesWS, declared only (nothing calls it,
// its operation is refused, no factory), and the shipment a traceability file describes: a
// romaneio of orders, each with its carcass entries and its boxes. The file's element names are
// the class and member names, in the order below, so neither may be renamed nor reordered. The
// namespace is the setting VELMO_SAFETRACE_NAMESPACE, read once when the module is first used.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "platform/net/SoapTypes.h"

namespace soap::safetrace {

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& LeitorCarnesWSDef();

struct loteDesossa {
    QString inter;
};

struct entrada {
    qint32 codigoArquivo = 0;
    QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    qint32 qtdeDentes = 0;
    QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico, razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR, codPropriedade, nfPropriedade, GTA,
        sifDesossa;
};

struct caixa {
    qint32 codigoArquivo = 0;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
    std::optional<safetrace::loteDesossa> loteDesossa;  // the box's own; none writes an empty element
    QString sifFrigorifico, numeroNota, palete;
    qint64 cnpjDestino = 0;
};

// The three arrays carry a presence mark: set by their setter, never reset; an array never set
// is not written.
struct pedido {
    QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
    void Setentradas(std::vector<entrada> v) { entradas_ = std::move(v), entradasStored_ = true; }
    void Setcaixas(std::vector<caixa> v) { caixas_ = std::move(v), caixasStored_ = true; }
    bool IsentradasStored() const { return entradasStored_; }
    bool IscaixasStored() const { return caixasStored_; }
    const std::vector<entrada>& entradas() const { return entradas_; }
    const std::vector<caixa>& caixas() const { return caixas_; }

private:
    std::vector<entrada> entradas_;
    std::vector<caixa> caixas_;
    bool entradasStored_ = false, caixasStored_ = false;
};

struct romaneio {
    void Setpedidos(std::vector<pedido> v) { pedidos_ = std::move(v), pedidosStored_ = true; }
    bool IspedidosStored() const { return pedidosStored_; }
    const std::vector<pedido>& pedidos() const { return pedidos_; }

private:
    std::vector<pedido> pedidos_;
    bool pedidosStored_ = false;
};

// The traceability file of the shipment, UTF-8, its items named after their classes.
QByteArray romaneioXml(const romaneio& r);

}  // namespace soap::safetrace
