#pragma once
// What the goods-return wizard needs of the goods-return screen, which the host supplies: the
// screen sets these values before it shows the wizard modally and reads back the concluded flag
// and the return's key afterwards. The screen puts itself in F_DevolucaoMercadoria while it
// exists and clears it when it goes.
#include <QString>
#include <QVariant>

#include "platform/ui/Dialogs.h"

namespace platform::db {
class DataSet;
}

namespace invoicing {

class TF_DevolucaoMercadoria {
public:
    virtual ~TF_DevolucaoMercadoria() = default;

    int tipo_retorno = 0;  // kind of return (AdrockRadioGroup1), TipoRetorno's index
    int extensao = 0;      // AdrockRadioGroup2: 0 "Parcial", 1 "Integral"
    bool quebra_peso = false;  // CheckBox1
    QVariant codigo_empresa;   // DBLookupComboBox1's key: company of the new order and the payable title
    qint64 sequencial_pedido = 0;      // the returned order
    qint64 sequencial_nota_saida = 0;  // the note returned
    // 1: the returned order was distributed into other orders, which hold the note and titles.
    int pedido_agrupado = 0;
    QVariant codigo_cliente;
    // The supplier code under which the customer is paid back, and the amount, for a payable title.
    QVariant codigo_fornecedor_titulo, valor_titulo;
    // The returned items (SEQUENCIAL_PRODUTO, QUANTIDADE, DESCONTO, TOTAL_DESCONTO) over
    // VELMO_VEN.TEMP_ITEM_PEDIDO, open; each row also carries the totals over the whole return
    // that the collection instructions take: TOTAL_DESCONTO_2, TOTAL_VALOR_ICMS_ST, TOTAL_GERAL
    // and DESCONTO_SOBREPRECO.
    platform::db::DataSet* Q_WorkItemPedido = nullptr;
    // The commission type of the order's agent (COMPOSICAO; "O": over-price), open; may be none.
    platform::db::DataSet* Q_Representante = nullptr;
    // VELMO_FIN.PARAMETROS of the company, open (the instruction codes of each kind).
    platform::db::DataSet* Q_Parametros = nullptr;
    // The text of the order's open titles (parameter SEQUENCIAL_PEDIDO).
    QString Q_InstrucaoTitulo_SQL;
    // The text of the customer's open titles for their settlement (Q_Titulo_Aberto: parameters
    // DATA_BASE, EMPRESA, LOCAL); empty: the settlement screen's own.
    QString Q_Titulo_Aberto_SQL;

    // The returned note's load: the new return order's load takes its vehicle, seal and carrier.
    QVariant placa_veiculo, numero_lacre, sequencial_transportadora;
    // The receivable title of the returned sale, which the return detail shows.
    QVariant sequencial_titulo_receber;

    // The print dialog the return-note layouts that ask for a printer open first.
    platform::ui::DialogoImpressao PrintDialog1;

    // Written by the wizard.
    qint64 id_devolucao_pedido = 0;
    int assistente_concluido = 0;
    int assistente_aberto = 0;

    // Takes the current item out of the work list.
    virtual void RetiraItemTrabalho() = 0;
};

extern TF_DevolucaoMercadoria* F_DevolucaoMercadoria;

}  // namespace invoicing
