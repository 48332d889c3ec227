#pragma once
// The first-generation supplier-XML import screen (NF-e 2.00, CT-e 1.04): the second generation's
// screen and loader with fewer features. No automatic entry taxes, no cost distribution on the
// screen (the save splits a direct-application item straight over the orders), an "Itens Compra"
// tab with the items of the orders in the memo, and the note's tax lines made by the database
// from its stored items. Only the XML import dialog opens it, with its company and kind.
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

namespace platform::ui {
class PageControl;
class TabSheet;
}  // namespace platform::ui

namespace purchase {

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos(Form* owner = nullptr);
    ~TF_Nota_Entrada_DE_PARA_Produtos() override;

    // The CT-e's taker of the service: its CNPJ and its role ("Remetente", "Expedidor",
    // "Recebedor", "Destinatario" or "Tomador").
    QString CNPJEmitenteCTe, CNPJTipoCTe;

    platform::ui::PageControl* pgcItens;
    platform::ui::TabSheet *tsItensNota, *tsItensCompra;
    platform::db::Query* qryItensCompra;
    platform::ui::DataSource* DS_ItensCompra;
    platform::ui::Grid* grdItensCompra;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // Reads the document of the kind the dialog chose (nEspecie), checked against its layout's
    // schema; a CT-e's taker is found too.
    void ExecutaWS();
    // The taker named by ide/toma03 (or toma3, the later layouts' name); its role goes to CNPJTipoCTe.
    QString BuscaCNPJTomadorCTe(const platform::fiscal::NoXml& ide);
    void edt_CategoriaEntradaExit(QObject* sender);
    QString pesquisaGrade(int tipo) override;
    void B_OrdemCompraClick(QObject* sender);
    void B_LimpaOCClick(QObject* sender);
    // Opened by the XML import dialog.
    void ImportaDocumento(const velmo::telas::ImportaXmlDocumento& pedido);

protected:
    void completaCabecalho() override;
    void carregaDocumentosReferenciados() override;
    // The save's differences: the PARA checks field by field and the titles against the items,
    // no cost distribution to complete or check, the tax lines after the item rows, the cost
    // split straight from the orders, and no note opened after it.
    void conferePara() override;
    void confereTitulos() override;
    void geraDistribuicoesGravacao() override {}
    void gravaItens(qint64 nota, std::vector<ItemGravacao>& agrupados) override;
    void gravaObjetosCusto(qint64 nota) override;
    void abreNotaGerada(qint64 nota) override;

private:
    // The items of the memo's orders, under key 0 of the selection table.
    void atualizaItensCompra();
    void ligaValidacoes(platform::db::DataSet& d);
    void RxMemoryDataCfopParaValidate(platform::db::Field& f);
    void validaSituacao(platform::db::Field& f, const char* sql, const char* texto, const char* titulo);
    // Empties the opening dialog's key field once a note is saved.
    std::function<void()> limpaChaveDialogo_;
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_DE_PARA_Produtos> F_Nota_Entrada_DE_PARA_Produtos;

void RegistraNotaEntradaDeParaV1();

}  // namespace purchase
