#pragma once
// The payable-title module: the one dataset through which payable titles are created and
// changed (Q_TituloPagar over VELMO_FIN.TITULO_PAGAR with its update object), the defaults of a
// new title and the checks before a title is posted, and the detail screen that edits the
// current record. A caller creates the module, sets the parameters and opens the dataset (its
// opening builds the filter), inserts a title or changes the current one, reads the key and
// frees the module. A module set for a goods return (utiliza_devolucao 1) gives a new title the
// return's company, supplier and amount and offers no further new titles.
#include <QVariant>

class QGridLayout;

#include <functional>

#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe;

// The header record of the purchase note whose payables are being edited, while the note
// screen is open (its fields SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
// CODIGO_CLIENTE, VALOR_TOTAL, NOTA_ENTRADA, the category SEQUENCIAL_CATEGORIA_ENTRADA or
// ID_CATEGORIA_NOTA_ENTRADA, and ESPECIE): a new
// title is taken from it. The note screen sets it on creation and clears it when it goes; it
// clears itself when the record's dataset is destroyed.
platform::db::DataSet* NotaEntradaDoTitulo();
void DefineNotaEntradaDoTitulo(platform::db::DataSet* cabecalho);

// What the note screen is doing with the title it drives: its action ("Adiciona",
// "AdicionaImpostoRetido", "Modifica") and its due-date instruction (empty: a new instalment
// starts without due dates). The note screen publishes a reading of its own state while it is
// up; without one both are empty.
struct AcaoNotaEntrada {
    QString flag;
    QString InsereDataVencimentoTitulo;
};
void DefineAcaoNotaEntrada(std::function<AcaoNotaEntrada()> leitura);
AcaoNotaEntrada AcaoNotaEntradaDoTitulo();

class TF_Titulo_Pagar : public velmo::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(Form* owner = nullptr);

    platform::db::Query *Q_Empresa, *Q_TituloPagar, *Q_BloqueiaAlteracaoTitulo, *Q_Ocorrencias, *Q_ValidaEmpresa;
    platform::db::UpdateSql Upd_TituloPagar;
    platform::ui::DataSource *DS_Empresa, *DS_TituloPagar;
    platform::ui::DBGrid* DBGrid1;
    TF_Titulo_Pagar_Detalhe* Detalhe = nullptr;

    // Set by the purchase-note screen before it inserts a note instalment.
    bool titulo = false;
    // 1: the next new title pays back a goods return with these values.
    int utiliza_devolucao = 0;
    QVariant v_EmpresaDevolucao, v_ClienteDevolucao, v_ValorDevolucao;
    // The key given to the last title inserted into the list (0: none yet).
    qint64 ChaveNova() const { return chaveNova_; }

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    // A title without approval or seen rows, or of a company that lets approved titles be
    // changed, opens in edit (instalments not offered); any other opens read-only, not in edit.
    void B_AlteraClick(QObject* sender) override;

    // A new title of origin "D" while days back are allowed for its issue date.
    bool habilitarDataEmissao(platform::db::DataSet& ds);
    // The days back a stand-alone title's issue date may go; 0 when not set.
    int DiasEmissaoTituloAvulso();
    // True when the post may go on; outside the window it says so and the post is refused.
    bool ValidaDataEmissao(platform::db::DataSet& ds);
    void AtualizaTipoDesconto();
    // True when the user sees only the titles he created.
    bool SomenteTitulosProprios();
    // The origin choices of the detail screen by the record's origin.
    void AjustaOrigens();

    void Q_TituloPagarBeforeOpen(platform::db::DataSet& ds);
    void Q_TituloPagarAfterInsert(platform::db::DataSet& ds);
    void Q_TituloPagarBeforePost(platform::db::DataSet& ds);
    void Q_TituloPagarAfterPost(platform::db::DataSet& ds);
    void Q_TituloPagarAfterEdit(platform::db::DataSet& ds);
    void Q_TituloPagarAfterScroll(platform::db::DataSet& ds);

private:
    // The note header's values into the new title.
    void tituloDaNota(platform::db::DataSet& ds, platform::db::DataSet& nota);
    qint64 chaveNova_ = 0;
};

extern platform::ui::GlobalForm<TF_Titulo_Pagar> F_Titulo_Pagar;

// The payable list opens by the name "TF_Titulo_Pagar" on the current company's titles.
void RegistraTituloPagar();

}  // namespace payables

#include "payables/U_Titulo_Pagar_Detalhe.h"
