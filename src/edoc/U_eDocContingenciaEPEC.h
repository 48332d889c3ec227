#pragma once
// The NF-e issued in EPEC contingency and not yet authorised (screen "TF_eDocContingenciaEPEC"),
// which the e-document panel opens in normal emission mode. The clerk marks notes and hands them
// to the resolve of the panel that serves their company ("&Transmitir" as they are, "&Resolver"
// with their NF-e data generated again first); the counters show the notes passed, authorised
// and failed, and the panel's progress is copied into the list's own at the end. The notes
// handled stay listed (selection key 2) until the list is closed, so an authorised note shows
// as such after "&Localiza".
//
// A company whose messenger is "M" is served by the document-server panel, which this build
// does not have: the run is refused with kTelaNaoDisponivel. Otherwise the in-process panel
// (F_eDoc_Nativo) resolves; without one the run is refused with a message.
#include <QString>

#include "edoc/U_PainelEDoc_Base.h"
#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace edoc {

class TF_eDocContingenciaEPEC : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocContingenciaEPEC(Form* owner = nullptr);

    // A run is in progress; the notes passed in it (never more than the list's total).
    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;

    platform::db::Query* Q_Nota;
    platform::ui::DataSource* DS_Nota;
    platform::ui::DBGrid* cxGridNotas;
    platform::ui::SpeedButton *B_Transmitir, *b_Resolver, *b_localiza;
    platform::ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *btnExportaRomaneioExcel;
    platform::ui::Label *lblEnviados, *lblAutorizados, *lblErros;
    platform::ui::GroupBox* GroupBoxProgresso;
    platform::ui::Memo* RichProgresso;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void b_ResolverClick(QObject* sender);
    void b_localizaClick(QObject* sender);
    void B_SairClick(QObject* sender) override;
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    void btnExportaRomaneioExcelClick(QObject* sender);
    void Q_NotaAfterOpen(platform::db::DataSet& ds);
    void Q_NotaAfterScroll(platform::db::DataSet& ds);

private:
    // 0 sends the marked notes as they are, 1 generates their NF-e data again first.
    void processarNotas(int operacao);
    // One note's NF-e data generated again and committed; replication mode is off afterwards.
    void regerarNFe(long long idNota);
    // 1 marks every row of the grid's view, 0 none, 2 inverts each.
    void marcarNotas(int modo);
    void habilitarControles(bool habilitar);
    void registrarProgresso(const QString& texto, TColor cor);
    void copiarLogPainel();
    // The run went to the document-server panel (a company served by the document server).
    bool servidor_ = false;
    void abreLista();
    void mostraContadores();
    int campoInteiro(const char* nome) const;
};

void RegistraContingenciaEPEC();

}  // namespace edoc
