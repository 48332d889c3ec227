/*
 * Implements ContextoBoletim over three in-memory tables, so re-billing code can run without a
 * form or a database. The constructor defines the fields, opens each table and appends one row,
 * which stays current for a test to fill. Boletim and Transporte hand out their tables by
 * reference, while the order is reached through the inherited Pedido pointer.
 */
#pragma once
// A bulletin screen as the re-billing routines see it: bulletin 1's row, its load's transport and
// its re-billing marker, in memory.
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento.h"
#include "platform/db/DataSet.h"

namespace boletimteste {

using platform::db::FieldType;
using platform::db::MemTable;

class BoletimSimples : public orders::ContextoBoletim {
public:
    BoletimSimples() {
        for (const char* c : {"ID_BOLETIM_OCORRENCIA_DEV", "PENDENTE_REFATURAMENTO"}) boletim.AddFieldDef(QString::fromLatin1(c), FieldType::Numeric);
        boletim.AddFieldDef(QStringLiteral("DESC_RAFATURAMENTO"), FieldType::String, 10);
        for (const char* c : {"PLACA_VEICULO", "UF_PLACA", "PLACA_CARRETA", "PLACA_CARRETA2", "NUMERO_LACRE"})
            transporte.AddFieldDef(QString::fromLatin1(c), FieldType::String, 20);
        for (const char* c : {"CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) transporte.AddFieldDef(QString::fromLatin1(c), FieldType::Numeric);
        for (const char* c : {"CODIGO_EMPRESA", "SEQUENCIAL_REGIAO_VENDA"}) pedido.AddFieldDef(QString::fromLatin1(c), FieldType::Numeric);
        pedido.AddFieldDef(QStringLiteral("DATA_EMISSAO"), FieldType::DateTime);
        // Runs after the fields are defined. The appended rows are not posted, so values can be
        // set on them directly.
        for (MemTable* t : {&boletim, &transporte, &pedido}) {
            t->Open();
            t->Append();
        }
        boletim.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetValue(1);
        // Points into this object and is valid only as long as it lives.
        Pedido = &pedido;
    }
    platform::db::DataSet& Boletim() override { return boletim; }
    platform::db::DataSet& Transporte() override { return transporte; }
    bool MarcadorRefaturamentoVisivel() const override { return marcador; }
    MemTable boletim, transporte, pedido;
    bool marcador = false;
};

}  // namespace boletimteste
