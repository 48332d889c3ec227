#pragma once
// "Detalhes Documentos Relacionados": one reference of a purchase note, added or changed on the
// page of the note's kind (an entry note by CNPJ and number, an outgoing note or a whole load, a
// cattle reception with its producer note, a producer note typed by hand, a CT-e). It edits the
// current row of the note screen's reference list; the checks of the post are the note screen's.
#include <utility>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "purchase/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

namespace purchase {
class TF_Nota_Entrada_Detalhe_Novo;
}

namespace purchase::docref {

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public purchase::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo {
    Q_OBJECT
public:
    explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(Form* owner = nullptr);

    platform::ui::PageControl* pc_Notas;
    platform::ui::TabSheet *ts_nota_entrada, *ts_nota_saida, *TabNFP, *TabNP, *TabCTe;
    // "Nota Entrada".
    platform::ui::DBEdit *edt_fornecedor_cliente_ne, *edt_numero_nota_ne, *edt_serie_ne, *edt_especie_ne, *DBEditChaveAcessoNE,
        *DBEditValorRateio;
    platform::ui::SpeedButton *b_fornecedor_cliente_ne, *b_numero_nota_ne;
    platform::ui::DBText *DBTextFornClienteEntrada, *DBTextDataEntrada;
    platform::ui::Label* lblValorRateio;
    // "Nota Saída".
    platform::ui::DBEdit *edt_romaneio_ns, *edt_numero_nota_ns, *edt_serie_ns, *edt_especie_ns, *dbeditChaveAcessoNS;
    platform::ui::SpeedButton *b_romaneio_ns, *b_numero_nota_ns;
    platform::ui::Label* txt_numero_documento_ns;
    // "Recebimento de Gado".
    platform::ui::DBEdit *edtforn, *EDTnfp, *edtSerie, *Editvalor, *edtRecebimento;
    platform::ui::SpeedButton *B_FORN, *BT_NFP, *b_recebimento;
    platform::ui::DBText *DBTextFornecedor, *DBTextNotaFP, *DBTextValor;
    // "Nota Fiscal Produtor".
    platform::ui::DBLookupComboBox* DBLookupComboBox1;
    platform::ui::DBComboBox* DBComboBox1;
    platform::ui::DBEdit *DBEdit10ChaveAcesso, *DBEdit1, *DBEdit8, *DBEdit2, *DBEdit3;
    platform::ui::DBDateEdit* AdrockDBDateTimeEdit2;
    platform::ui::SpeedButton *SpeedButton3, *SpeedButton12;
    platform::ui::DBText *DBText1, *DBText2;
    platform::db::Query* Q_modeloDocumentoFiscal;
    // "CT-e".
    platform::ui::DBEdit *edtNumeroCTe, *edtEspecieCTe, *edtSerieCTe, *edtChaveAcessoCTe;
    platform::ui::SpeedButton* spbBuscaCTe;
    platform::ui::DBText* dbTextDataEmissao;

    // The last search's text and answer; the edits' texts on entering and on leaving.
    QString sql_busca;
    QVariant result;
    QString seq_anterior, seq_atual, cgc_anterior, cgc_atual, rom_anterior, rom_atual;
    QVariant vPecuaristaOld;
    qint64 CODIGO_PECUARISTA_NOTA = 0;

    QString PaginaAtiva() const override;
    void FechaAposGravar() override { fecharAposGravar_ = true; }

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void pc_NotasChange(QObject* sender);
    void limparCampos();
    // The search of `sql` (its values bound): the answer into the edit's field and the edit's exit
    // run with `sender`; a cancelled search empties the edit.
    void b_pesquisaClick(platform::ui::DBEdit* edt_resultado, const char* sql,
                         const std::vector<std::pair<const char*, QVariant>>& valores, int return_field,
                         QObject* sender, int campoPadrao = 1, int operadorPadrao = 1);

    void b_fornecedor_cliente_neClick(QObject* sender);
    void b_numero_nota_neClick(QObject* sender);
    void edt_fornecedor_cliente_neEnter(QObject* sender);
    void edt_fornecedor_cliente_neExit(QObject* sender);
    void edt_numero_nota_neEnter(QObject* sender);
    void edt_numero_nota_neExit(QObject* sender);
    void b_romaneio_nsClick(QObject* sender);
    void b_numero_nota_nsClick(QObject* sender);
    void edt_romaneio_nsEnter(QObject* sender);
    void edt_romaneio_nsExit(QObject* sender);
    void edt_numero_nota_nsEnter(QObject* sender);
    void edt_numero_nota_nsExit(QObject* sender);
    void B_FORNClick(QObject* sender);
    void BT_NFPClick(QObject* sender);
    void b_recebimentoClick(QObject* sender);
    void edtfornExit(QObject* sender);
    void EDTnfpExit(QObject* sender);
    void edtRecebimentoExit(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton12Click(QObject* sender);
    void DBEdit2Enter(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit3Exit(QObject* sender);
    void DBLookupComboBox1CloseUp(QObject* sender);
    void spbBuscaCTeClick(QObject* sender);
    void edtNumeroCTeEnter(QObject* sender);
    void edtNumeroCTeExit(QObject* sender);

private:
    purchase::TF_Nota_Entrada_Detalhe_Novo& nota() const;
    platform::db::Field& campo(const char* nome) const;
    QVariant cabecalho(const char* nome) const;
    // The code in the note screen's party edit.
    QVariant parte() const;
    void mostraSo(platform::ui::TabSheet* aba);
    void habilita(std::initializer_list<QWidget*> controles, bool sim);
    void focaPrimeiro();
    bool fecharAposGravar_ = false;
    bool mostrando_ = false;
};

// Registers the dialog under its class name; the note screen opens it for each add and change.
void RegistraDocumentoReferenciadoNota();

}  // namespace purchase::docref
