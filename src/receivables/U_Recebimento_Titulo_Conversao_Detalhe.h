#pragma once
// "Detalhes Recebimento" of a new title of a conversion, on the conversion dialog's new titles
// through the record protocol: each saved title is stored and committed at once.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DataControls.h"

namespace receivables {

class TF_Recebimento_Titulo_Conversao_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(Form* owner = nullptr);

    int plano_contas_unificado = 0;
    platform::ui::DataSource* DS_Titulo;
    platform::ui::DBEdit *DBEdit_Numero, *DBEdit_Empenho, *DBEdit_Banco, *DBEdit_Empresa, *DBEdit_Especie, *DBEdit_Agente,
        *DBEdit_EspecieCobranca, *DBEdit_Local, *DBEdit_Valor, *DBEdit_Multa, *DBEdit_Mora, *DBEdit_Desconto, *DBEdit_Moeda,
        *DBEdit_Despesas, *DBEdit_TituloBanco;
    platform::ui::DBDateEdit *DBEdit_Emissao, *DBEdit_VencimentoOriginal, *DBEdit_Vencimento, *DBEdit_DataDesconto;
    platform::ui::DBText *DBText_Chave, *DBText_Empenho, *DBText_Especie, *DBText_Agente, *DBText_EspecieCobranca, *DBText_Local,
        *DBText_Moeda, *DBText_Origem;
    platform::ui::Label *Label_Cliente, *Label_Empenho, *Label_Banco, *Label_Empresa;
    platform::ui::DBMemo* DBMemo_Observacao;
    platform::ui::SpeedButton *b_empenho, *b_banco, *b_empresa, *b_especie, *b_agente, *b_especie_cobranca, *b_local, *b_moeda;

    void FormShow(QObject* sender) override;
    void DBEdit_LocalExit();
    void DBEdit_EmpresaExit();
    void DBEdit_EspecieExit();
    void DBEdit_AgenteExit();
    void DBEdit_EmpenhoExit();
    void DBEdit_EspecieCobrancaExit();
    void DBEdit_BancoExit();
    void DBEdit_MoedaExit();
    void DBEdit_VencimentoOriginalExit();
    void DBEdit_DescontoEnter();
    void DBEdit_DataDescontoEnter();

private:
    bool editando() const;
    void pesquisa(platform::ui::DBEdit* campo, const QVariant& codigo, void (TF_Recebimento_Titulo_Conversao_Detalhe::*saida)());
};

extern platform::ui::GlobalForm<TF_Recebimento_Titulo_Conversao_Detalhe> F_Recebimento_Titulo_Conversao_Detalhe;

}  // namespace receivables
