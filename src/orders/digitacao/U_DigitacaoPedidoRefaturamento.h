#pragma once
// The re-billing of a return bulletin on the database: the open re-billing load of a bulletin,
// a new load when there is none with the order on it, the bulletin-order-load relation, the undo
// of a re-billing that failed (its order, items, relations and the load it made) and the
// bulletin's re-billing state. The bulletin's screens are not part of this library: they reach
// these routines through ContextoBoletim.
#include <QString>
#include <QVariant>

#include "platform/db/DataSet.h"

namespace orders {

class ContextoBoletim {
public:
    virtual ~ContextoBoletim() = default;
    // The bulletin row: ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, DESC_RAFATURAMENTO.
    virtual platform::db::DataSet& Boletim() = 0;
    // The transport of the bulletin's load: PLACA_VEICULO, UF_PLACA, CODIGO_VEICULO, PLACA_CARRETA,
    // PLACA_CARRETA2, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA.
    virtual platform::db::DataSet& Transporte() = 0;
    virtual bool MarcadorRefaturamentoVisivel() const = 0;
    // The order header the order detail hands over: CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA.
    platform::db::DataSet* Pedido = nullptr;
};

// A plate of exactly 7 characters (trimmed) as "ABC 1234"; any other as it is; null stays null.
QVariant FormataPlaca(const QVariant& placa);

// The load of the bulletin's re-billing orders that are neither billed nor have a cancelled note; 0 when none.
long long RetornaRomaneioRefaturamento(long long boletim);
// Raises "Problemas ao Gerar o Romaneio! …" or "Problemas ao Relacionar …" with the database's message.
void GeraRomaneioRefaturamento(ContextoBoletim& tela, long long pedido, long long boletim);
// Commits. Raises "Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! …".
void RelacionaPedidoRefaturado(long long romaneio, long long pedido, long long boletim);
// Commits, then refreshes the bulletin's state.
void DesfazRefaturamento(ContextoBoletim& tela, long long pedido);
// Deletes the re-billing order with its items and relations, and the load it was put on when no
// other order is on it; commits.
void ExcluiPedidoRefaturado(long long pedido);
void AtualizaSituacaoRefaturamento(ContextoBoletim& tela);

}  // namespace orders
