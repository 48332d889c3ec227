#pragma once
// The template printer: a user's document template (a text document with "<<FIELD>>"
// placeholders, or a band report) chosen by number among those of the user's document groups,
// its parameters typed in fields built from the template's parameter rows, its queries run and
// one document filled per master record, then previewed or printed. Other screens run a
// template without showing the screen through the two entry points.
//
// The template queries are the users' own SQL, run as stored inside a read-only transaction
// with the parameters bound; list parameters are stored in the selection table first.
#include <QIcon>
#include <QStringList>

#include <memory>
#include <vector>

#include "frame/C_Print_Form.h"
#include "platform/db/Params.h"
#include "platform/print/ReportDesigner.h"
#include "platform/ui/DataControls.h"

namespace platform::db {
class Query;
}
namespace platform::print {
class Relatorio;
}

namespace edoc {

class TF_ImprimeDocumento : public velmo::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ImprimeDocumento(platform::ui::Form* owner = nullptr);
    ~TF_ImprimeDocumento() override;

    platform::ui::Label* Label1;
    platform::ui::Edit* edtDocumento;
    platform::ui::SpeedButton* btnDocumento;
    platform::ui::Label* lblDocumento;
    platform::ui::GroupBox* gbParametros;
    platform::db::Query* qryParametros;
    platform::db::Query* Q_Reports;
    // The template pipeline "_Reports" over Q_Reports.
    platform::print::PipelineRelatorio pp_Reports;
    // The picture of the search buttons.
    QIcon ImageList;

    // Prints (or previews) template ID with the given parameter values without showing the
    // screen. A template the user does not reach gives its warning and nothing else runs.
    // Sender stands for the button that triggered the run (B_Imprime loads the documents
    // without showing them).
    void ImprimeDocumentoSemTela(long long ID, const platform::db::Params& Params, QObject* Sender);
    void VisualizaDocumentoSemTela(long long ID, const platform::db::Params& Params, QObject* Sender);

    void FormCreate(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    void btnDocumentoClick(QObject* sender);
    void edtDocumentoEnter(QObject* sender);
    void edtDocumentoChange(QObject* sender);
    void edtDocumentoExit(QObject* sender);
    void edtDocumentoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void gbParametrosEnter(QObject* sender);
    // Both buttons: B_Visualiza previews, B_Imprime prints.
    void B_VisualizaClick(QObject* sender) override;

    // The documents of the last run (the filled files, in order).
    const QStringList& DocumentosGerados() const { return DocOpenOffice; }
    const QString& PastaTemporaria() const { return DiretorioTemp; }
    platform::print::Relatorio* RelatorioAtual() const { return CurrentReport.get(); }

private:
    QString NovoDocumento, AntigoDocumento, DiretorioTemp;
    std::unique_ptr<platform::print::Relatorio> CurrentReport;
    // The office suite's program once started for a run (empty: not started), and the filled
    // documents of the run.
    QString OpenOffice;
    bool OpenDesktop = false;
    QStringList DocOpenOffice;
    // The pipelines of a band-report run, masters first.
    std::vector<platform::print::PipelineRelatorio> pipelines_;

    void executar(bool visualizar, QObject* sender);
    void carregarSemTela(long long ID, const platform::db::Params& Params);
    long long numeroDocumento() const;

    void criarParametros(long long ID);
    void limparParametros();
    void edtParametroKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void edtParametroExit(QObject* sender);
    void memoParametroKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void pesquisarParametro(QObject* sender);
    void pesquisarListaValores(QObject* sender);
    QString sqlPesquisaParametro(long long ID, const QString& NOME);
    void criarConsultas(const QString& modo, long long ID);
    void atribuirParametros(const QString& modo, long long ID);
    void liberarConsultas(long long ID);
    // The run's datasets opened inside one read-only transaction.
    void abrirConsultas();
    // The list fields' lines into the selection table under their tags.
    void gravarListas();
    QWidget* campoParametro(const QString& nome) const;

    // Output.
    QString detectarEditorTexto();
    bool iniciarOpenOffice();
    bool prepararDocumentoOpenOffice(long long ID, QObject* Sender);
    void preencherDocumentos(const QString& arquivo, QObject* Sender, long long ID);
    void abrirDocumentoOpenOffice(const QString& arquivo, int n, QObject* Sender);
    void visualizarDocumentoTexto(long long ID, QObject* Sender);
    void imprimirDocumentoTexto(long long ID, QObject* Sender);
    void imprimirOpenOffice(long long ID, QObject* Sender);
    int contarTrabalhosImpressao(const QString& impressora, const QString& trabalho);
    void aguardarFilaImpressao(const QString& impressora, const QString& trabalho);
    void fecharEditorTexto();
    void criarRelatorio();
    void prepararRelatorio(long long ID);
    void visualizarRelatorio(long long ID);
    void imprimirRelatorio(long long ID);
};

extern platform::ui::GlobalForm<TF_ImprimeDocumento> F_ImprimeDocumento;

// Registers the screen by name.
void RegistraImprimeDocumento();

}  // namespace edoc
