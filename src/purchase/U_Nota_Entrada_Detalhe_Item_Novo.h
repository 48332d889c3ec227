#pragma once
// What the note screen asks of the item screen of a purchase note and of its other dialogs. The
// note screen creates each dialog once, by name, through the screen registry (a build without
// the dialog gets none, and the action that needs it answers "Tela não disponível nesta
// versão."), and frees them with itself. The item screen edits the note screen's Q_Item_Entrada.
#include <QString>

#include <array>

#include "frame/C_DetailGrid2.h"
#include "platform/rtl/Decimal.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Item_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    using velmo::TF_DetailGrid2::TF_DetailGrid2;

    // 1 = the item is a controlled asset; the category's asset operation ("A", "R" or "T"); the
    // screen is adding a row.
    int controle_patrimonial = 0;
    QString vOperacaoControlePatrimonial;
    bool ClickAdiciona = false;

    // Enables the note's discount edit exactly when the note's other items carry no discount;
    // with gravar_valor "S" also writes that sum plus desconto_item into the header's DESCONTOS.
    virtual bool configurarCampoDesconto(qint64 sequencial_item_entrada, const rtl::Decimal& desconto_item,
                                         const QString& gravar_valor) = 0;
    // The item's own discount edits (percentage and value), open exactly while the note has no
    // discount of its own: the two kinds of discount exclude each other.
    virtual void habilitaDescontoItem(bool habilita) { (void)habilita; }
    // The item's average unit cost, recomputed in place while it is edited.
    virtual void Valor_Unitario(QObject* sender) = 0;
    // While on, Valor_Unitario walks the note's chain of complementary notes once and reuses it
    // (a run over the note's items, where the chain cannot change); off forgets it.
    virtual void MemorizaCadeiaNotas(bool liga) { (void)liga; }
    // While on, the DIFAL form of the list's rows comes from one read of them all, made when it is
    // turned on (a row whose keys changed since reads its own); off forgets them.
    virtual void MemorizaFormasDifal(bool liga) { (void)liga; }
    // The assets of a new controlled-asset item.
    virtual bool GerarBem() = 0;
    // Deletes the item's CIAP rows (committed on their own).
    virtual void excluirCiapItem(qint64 sequencialItemEntrada) = 0;
    // The material of the row open to choose (a new item) or locked (a stored one); the
    // warehouse stays open in both.
    virtual void LiberaMaterial(bool livre) { (void)livre; }
    // The exit of the operation-nature edit, run after a default was put into it.
    virtual void DBEdit18Exit(QObject* sender) { (void)sender; }
    // The supplier's code of the note's current item, in the screen's code edit.
    virtual void MostraCodigoFabricante(const QVariant& codigo) { (void)codigo; }
    // The item's serial numbers and plates, read again once the item is stored.
    virtual void ReabreSeriePlaca() {}
    // The intermediary of an import shown exactly when the goods come on behalf of a third party
    // or by order (IMPORT_TIPO_INTERMEDIADOR 2 or 3).
    virtual void MostraIntermediador() {}

    // ---- What the checks before the note stores an item ask of the screen. Each shows its own
    // message (with the focus on its control) before it answers false.
    // The CFOP, deferral, credit and CST checks of a Brazilian note.
    virtual bool ValidaImpostosItem(bool importacaoXml) { (void)importacaoXml; return true; }
    // The CIAP instalments generated, in number and sum, when the item generates CIAP.
    virtual bool validaSomaParcelaCIAPBem() { return true; }
    // The asset rows of a stored item follow its description, category, brand, model and value.
    virtual void atualizaDadosBemPatrimonio() {}
    // The item's tax fields and controls fitted to its three CSTs.
    virtual void verifica_situacao(const QString& icms, const QString& ipi, const QString& pisCofins) {
        (void)icms, (void)ipi, (void)pisCofins;
    }
    // The PIS (3) or COFINS (4) credit rate of an item row, as a fraction (0 without the rule).
    virtual rtl::Decimal BuscaAliquotaPisCofins(platform::db::DataSet& QueryItem, int Imposto) {
        (void)QueryItem, (void)Imposto;
        return {};
    }
    // The import data of an item of an import note.
    virtual bool validaDadosImportacao() { return true; }
    // Brings the control that edits `coluna` into view (its pages to the front) and focuses it.
    virtual void FocaColuna(const QString& coluna) { (void)coluna; }
};

// The registered names of the nine dialogs, in the order the note screen creates them.
inline constexpr std::array<const char*, 9> kDialogosNotaEntrada = {
    "TF_Nota_Entrada_Frete_Novo",
    "TF_Nota_Entrada_Detalhe_Ordem_Novo",
    "TF_Nota_Entrada_Detalhe_Item_Novo",
    "TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo",
    "TF_Consulta_Divergencia_Detalhe_Novo",
    "TF_Nota_Entrada_Detalhe_Custo_Novo",
    "TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo",
    "TF_Nota_Entrada_Detalhe_Tributacao_Novo",
    "TF_Nota_Entrada_Detalhe_Anexos_Novo",
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;
extern platform::ui::GlobalForm<platform::ui::Form> F_Nota_Entrada_Frete_Novo, F_Nota_Entrada_Detalhe_Ordem_Novo,
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, F_Consulta_Divergencia_Detalhe_Novo, F_Nota_Entrada_Detalhe_Custo_Novo,
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, F_Nota_Entrada_Detalhe_Tributacao_Novo, F_Nota_Entrada_Detalhe_Anexos_Novo;

// The dialog created under that name by the note screen; the refusal "Tela não disponível nesta
// versão." (a silent abort after it) when this build has none.
platform::ui::Form& DialogoNotaEntrada(const char* nome);
// The dialog created at position i of kDialogosNotaEntrada (null: none), and its keeping.
platform::ui::Form* DialogoCriadoNotaEntrada(size_t i);
void GuardaDialogoNotaEntrada(size_t i, platform::ui::Form* f);

}  // namespace purchase
