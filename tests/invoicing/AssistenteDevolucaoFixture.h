#pragma once
// A returned order of its own (customer, representative, two billed items, a note) with the
// instruction codes of the company, an order of the same customer and representative with an
// open title (the other sale), and a small goods-return screen that hands the wizard its values.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente_SQL.h"
#include "platform/db/Sql.h"
#include "platform/ui/Notebook.h"

namespace devolucaotest {

inline const char kDevolucao[] =
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (947, 'Açougue Devolve'), (948, 'Outro Cliente');"
    "INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (947, 'Agente Devolução'), (948, 'Outro Agente');"
    "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao_categoria) VALUES"
    " (947, 'Venda devolução', 'V'), (948, 'Bonificação devolução', 'B');"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
    " sequencial_categoria_pedido, data_emissao) VALUES"
    " (9470, '9470', 1, 947, 947, 947, velmo.sysdate()),"   // the returned order
    " (9471, '9471', 1, 947, 947, 947, velmo.sysdate()),"   // other sale with an open title
    " (9472, '9472', 1, 947, 947, 947, velmo.sysdate()),"   // other sale whose title is settled
    " (9473, '9473', 1, 948, 947, 947, velmo.sysdate()),"   // another customer's, open title
    " (9474, '9474', 1, 947, 948, 947, velmo.sysdate());"   // another representative's, open title
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida) VALUES"
    " (9471, 94701, 'Costela devolvida', 'KG'), (9472, 94702, 'Picanha devolvida', 'KG');"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
    " quantidade_faturar) VALUES (94701, 9470, 9471, 10, 10), (94702, 9470, 9472, 4, 4);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, nota_saida, valor_total)"
    " VALUES (9470, 9470, 1, 9470, 100);"
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, codigo_cliente,"
    " valor, data_emissao, data_vencimento, data_baixa, codigo_empenho, sequencial_especie_titulo) VALUES"
    " (9471, '9471-1', 1, 947, 50, velmo.sysdate(), velmo.sysdate() + interval '10 days', NULL, 1101, 9601),"
    " (9472, '9472-1', 1, 947, 50, velmo.sysdate(), velmo.sysdate() + interval '10 days', velmo.sysdate(), 1101, 9601),"
    " (9473, '9473-1', 1, 948, 50, velmo.sysdate(), velmo.sysdate() + interval '10 days', NULL, 1101, 9601),"
    " (9474, '9474-1', 1, 947, 50, velmo.sysdate(), velmo.sysdate() + interval '10 days', NULL, 1101, 9601),"
    " (9470, '9470-1', 1, 947, 100, velmo.sysdate(), velmo.sysdate() + interval '10 days', NULL, 1101, 9601);"
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) VALUES"
    " (9471, 9471), (9472, 9472), (9473, 9473), (9474, 9474), (9470, 9470);"
    "INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao) VALUES (901, 'Abatimento parcial'),"
    " (902, 'Devolução integral'), (903, 'Bonificação'), (904, 'Classificação sem envio'), (905, 'Outra venda sem envio');"
    "INSERT INTO velmo_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
    "UPDATE velmo_fin.parametros SET codigo_instrucao_parcial = 901, codigo_instrucao_integral = 902, codigo_bonificacao = 903,"
    " classificacao_sem_envio = 904, devolucao_outra_venda_s_envio = 905 WHERE codigo_empresa = 1;"
    "INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (947, 'Avaria na entrega');"
    "INSERT INTO velmo_ven.entidade (id_entidade) VALUES (947);"
    "INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (947, 947, 'Açougue Devolve');";

// The goods-return screen of the tests: the values the wizard reads, the work list over
// TEMP_ITEM_PEDIDO of the returned order, and the action that takes its current item out.
class TelaDevolucao : public invoicing::TF_DevolucaoMercadoria {
public:
    TelaDevolucao() : itens(nullptr, QStringLiteral("Data_Base")), parametros(nullptr, QStringLiteral("Data_Base")) {
        sequencial_pedido = 9470;
        sequencial_nota_saida = 9470;
        codigo_empresa = 1;
        codigo_cliente = 947;
        codigo_fornecedor_titulo = 947;
        valor_titulo = 35.5;
        itens.SetSql(QStringLiteral("SELECT id_temp_item_pedido, sequencial_produto, quantidade, desconto, total_desconto"
                                    " FROM velmo_ven.temp_item_pedido WHERE sequencial_pedido = 9470 ORDER BY id_temp_item_pedido"));
        parametros.SetSql(QString::fromUtf8(invoicing::Q_Parametros_Devolucao_SQL));
        parametros.ParamByName(QStringLiteral("codigo_empresa")).setValue(1);
        Q_WorkItemPedido = &itens;
        Q_Parametros = &parametros;
        Q_InstrucaoTitulo_SQL = QString::fromUtf8(invoicing::Q_InstrucaoTitulo_SQL);
        invoicing::F_DevolucaoMercadoria = this;
    }
    ~TelaDevolucao() override { invoicing::F_DevolucaoMercadoria = nullptr; }
    void abre() {
        itens.Close();
        itens.Open();
        parametros.Close();
        parametros.Open();
    }
    void fecha() {
        itens.Close();
        parametros.Close();
    }
    void RetiraItemTrabalho() override {
        platform::db::Sql(QStringLiteral("DELETE FROM velmo_ven.temp_item_pedido WHERE id_temp_item_pedido = :id"))
            .Bind("id", itens.FieldByName(QStringLiteral("ID_TEMP_ITEM_PEDIDO")).Value())
            .Exec();
        ++retiradas;
        itens.Close();
        itens.Open();
    }
    platform::db::Query itens, parametros;
    int retiradas = 0;
};

}  // namespace devolucaotest
