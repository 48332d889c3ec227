#pragma once
// The record of one price release: it edits the list's current row, looks up the entities,
// table, condition and product by their codes, suggests the customer's table and condition,
// reads the previous prices from the table and warns on leaving the price when the user's
// authority will refuse it at saving. Opened from an order, it takes the item's values and lets
// only the price, the forced sale, the chain, the commission and the released cost change.
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace orders {

class TF_LiberacaoPreco;

// One order item's values, handed over by the order detail.
struct TLiberacaoTelaPedido {
    double CODIGO_CLIENTE = 0;
    double CODIGO_EMPRESA = 0;
    double CODIGO_REPRESENTANTE = 0;
    double SEQUENCIAL_TABELA_PRECO = 0;
    QString NUMERO_TABELA;
    double CODIGO_PRODUTO = 0;
    rtl::Decimal PRECO_ANTERIOR;
    rtl::Decimal PRECO_LIBERADO;
    QDate DATA;
    rtl::Decimal COMISSAO;
    int ALTERA_COMISSAO = 0;
    rtl::Decimal PRECO_CUSTO_ANTERIOR;
    rtl::Decimal PRECO_CUSTO_LIBERADO;
    int ALTERA_PRECO_CUSTO = 0;
    int VENDA_LIBERADA = 0;
    int LIBERADO_PRECO_FORA_ALCADA = 0;
    rtl::Decimal PESO_MINIMO_LIBERACAO;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPrecoDetalhe : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_LiberacaoPrecoDetalhe(Form* owner, TF_LiberacaoPreco* lista);

    platform::ui::Panel *Panel1, *Panel2, *Panel3;
    platform::ui::DBEdit *DBEdit3, *DBEdit1, *DBEdit5, *DBEdit6, *DBEdit2;
    platform::ui::DBEdit *DBText3, *DBText1, *DBText5, *DBText6, *DBText2, *DBText4, *DBText8, *DBText7;
    platform::ui::SpeedButton *SpeedButton2, *SpeedButton8, *SpeedButton3, *SpeedButton4, *SpeedButton1;
    platform::ui::DBCheckBox *ckhLiberarRede, *DBChk_VendaLiberada, *cxDBCheckBox1, *AdrockDBCheckBox1;
    platform::ui::DBDateEdit* AdrockDBDateTimeEdit1;
    platform::ui::DBNumberEdit *DBEdit9, *DBEdit4, *DBEdit8, *DBEdit7;
    platform::ui::Label *lblPrecoLiberado, *dblblDescontoFixo, *lblVlrValorTabela;
    platform::ui::GroupBox* gbAcordoComercial;
    platform::ui::CheckBox* chkDescontoAcrescido;

    // Empty on its own; the order detail puts one item's values in it before opening.
    std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
    bool Ativo = false;
    bool CondicaoAtiva = true;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void DBEdit3Exit(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit5Exit(QObject* sender);
    void DBEdit6Exit(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void AdrockDBDateTimeEdit1Exit(QObject* sender);
    void DBEdit9Exit(QObject* sender) { AdrockDBDateTimeEdit1Exit(sender); }
    void DBEdit4Exit(QObject* sender);
    void AdrockDBCheckBox1Click(QObject* sender);
    void cxDBCheckBox1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton8Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void SpeedButton1Click(QObject* sender);

    void CarregaLiberacaoPedido();
    void SugereTabelaCondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    void HabilitaCondicao(bool Habilita);
    void ExibeQuantidadePrevista(bool Exibe);
    void AtualizaAcordoComercial();
    void ExibeValorTabela(int DescontoAcrescido, const rtl::Decimal& DescontoFixo, const rtl::Decimal& PrecoAnterior);

private:
    platform::db::Field& campo(const char* nome);
    bool editando() const;
    // The check box's edit on or off; off clears its field while the release changes.
    void alternaEdicao(platform::ui::DBCheckBox* caixa, platform::ui::DBNumberEdit* edit, const char* campoZerado);
    TF_LiberacaoPreco* lista_;
    rtl::Decimal descontoFixo_;
    int descontoAcrescido_ = 0;
};

extern platform::ui::GlobalForm<TF_LiberacaoPrecoDetalhe> F_LiberacaoPrecoDetalhe;

}  // namespace orders
