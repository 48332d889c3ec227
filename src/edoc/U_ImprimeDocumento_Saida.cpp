// The template printer's output: text documents filled in the file itself and opened or printed
// through the office suite, and band-report templates previewed or printed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QtDebug>

#include <atomic>

#include "edoc/U_ImprimeDocumento.h"
#include "edoc/U_ImprimeDocumento_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/os/DocumentoTexto.h"
#include "platform/print/FilaImpressao.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace {

const QString kAdvertenciaSaidaModelo = QStringLiteral(".:: Advertência ::.");
const QString kAvisoSaidaModelo = QStringLiteral(".:: Aviso ::.");
// How long a print waits for its own job to leave the queue before it goes on.
constexpr int kEsperaFilaMs = 60000;

// Only tells the user; both callers test for an editor first and return after this, before any
// query or file is touched.
void semEditorDeTexto() {
    MessageBox(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!") + u'\n' +
                   QStringLiteral("Verifique a instalação do Microsoft Office ou OpenOffice"),
               kAdvertenciaSaidaModelo, MB_ICONERROR);
}

}  // namespace

// Callers compare the result with "NENHUM" alone, so any other text counts as a usable editor.
QString TF_ImprimeDocumento::detectarEditorTexto() {
    // Word's automation does not exist here: the suite's own program is the only editor.
    return platform::os::SuiteEscritorioDisponivel() ? QStringLiteral("OPENOFFICE") : QStringLiteral("NENHUM");
}

bool TF_ImprimeDocumento::iniciarOpenOffice() {
    // Clears the previous run's document list first, so a failed start does not leave old files
    // listed as this run's.
    fecharEditorTexto();
    OpenOffice = platform::os::ProgramaSuiteEscritorio();
    OpenDesktop = !OpenOffice.isEmpty();
    if (!OpenDesktop)
        MessageBox(QStringLiteral("Não foi possível iniciar o OpenOffice.") + u'\n' + QStringLiteral("Verifique se este software está instalado!"),
                   kAdvertenciaSaidaModelo, MB_ICONWARNING);
    return OpenDesktop;
}

// Writes the stored template to the temporary folder and has preencherDocumentos fill it. False
// means the user has already been shown a message, so callers just stop.
bool TF_ImprimeDocumento::prepararDocumentoOpenOffice(long long ID, QObject* Sender) {
    if (!iniciarOpenOffice()) return false;
    try {
        // Datasets of an earlier run go first because preencherDocumentos finds them by name.
        // Parameters are bound before it opens them.
        liberarConsultas(ID);
        criarConsultas(QStringLiteral("D"), ID);
        atribuirParametros(QStringLiteral("D"), ID);
        // Only the file's own name: the row cannot send the file elsewhere.
        const QString nome = QFileInfo(Q_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed()).fileName();
        // A stored "../x/contrato.odt" has become "contrato.odt" and "modelos/" has become empty.
        // "." and ".." pass through fileName() unchanged and name folders, so they are refused
        // here.
        if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
            throw rtl::Exception(QStringLiteral("O modelo não tem nome de arquivo."));
        const QByteArray modelo = Q_Reports->FieldByName(QStringLiteral("MODELO")).AsBytes();
        if (modelo.isEmpty()) throw rtl::Exception(QStringLiteral("O modelo não tem arquivo."));
        // The two parts are joined as they are, so DiretorioTemp must end with a separator.
        const QString arquivo = DiretorioTemp + nome;
        QFile f(arquivo);
        // Writes are buffered, so a full disk may only show up at flush(); checking it keeps a
        // cut-off template from being filled.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(modelo) != modelo.size() || !f.flush())
            throw rtl::Exception(QStringLiteral("Não foi possível gravar \"%1\".").arg(arquivo));
        f.close();
        preencherDocumentos(QDir::fromNativeSeparators(arquivo), Sender, ID);
    } catch (const rtl::EAbort&) {
        // An abort is a silent stop, so it passes on without the warning below. This handler must
        // stay ahead of the general one.
        throw;
    } catch (const std::exception& e) {
        // The real cause goes only to the log; the user sees one general text for every failure
        // caught here.
        qWarning().noquote() << "Impressão de Documentos: modelo" << ID << ":" << QString::fromUtf8(e.what());
        MessageBox(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.") + u'\n' +
                       QStringLiteral("Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!"),
                   kAdvertenciaSaidaModelo, MB_ICONWARNING);
        return false;
    }
    return true;
}

// Produces one file per record of each master query and records them in DocOpenOffice, which
// imprimirOpenOffice later prints in the same order.
void TF_ImprimeDocumento::preencherDocumentos(const QString& arquivo, QObject* Sender, long long ID) {
    Sql mestres(Q_ConsultasMestre_SQL, {{QStringLiteral("ID_MODELO_DOCUMENTO"), ID}});
    Query& m = mestres.Open();
    // Raised before use, so the first document is number 0. It is not reset between master
    // queries, which keeps a later query from overwriting an earlier one's files.
    int n = -1;
    DocOpenOffice.clear();
    // Without master queries there is nothing to fill in, so the template file itself becomes the
    // only document.
    if (m.IsEmpty()) {
        DocOpenOffice << arquivo;
        abrirDocumentoOpenOffice(arquivo, 0, Sender);
        return;
    }
    abrirConsultas();
    const platform::os::DocumentoTexto modelo(arquivo);
    const QString sufixo = QFileInfo(arquivo).suffix();
    for (m.First(); !m.Eof(); m.Next()) {
        // Only direct children of this form are searched. A master with no dataset is skipped and
        // uses up no number.
        auto* q = findChild<Query*>(QStringLiteral("RBqry_") + m.FieldByName(QStringLiteral("NOME")).AsString(), Qt::FindDirectChildrenOnly);
        if (!q) continue;
        // Every master query's documents are kept, numbered on from the previous query's.
        for (q->First(); !q->Eof(); q->Next()) {
            ++n;
            platform::os::Trocas trocas;
            trocas.reserve(size_t(q->FieldCount()));
            // Placeholders are built in capitals: field nome_cliente fills <<NOME_CLIENTE>>. Only
            // the master record's own fields take part.
            for (int i = 0; i < q->FieldCount(); ++i)
                trocas.emplace_back(QStringLiteral("<<") + q->Fields(i).FieldName().toUpper() + QStringLiteral(">>"), q->Fields(i).AsString());
            // The number follows the full name and the suffix is repeated so the file type is
            // kept: contrato.odt gives contrato.odt0.odt, then contrato.odt1.odt. Without a
            // suffix, contrato gives contrato0.
            const QString documento = arquivo + QString::number(n) + (sufixo.isEmpty() ? QString() : u'.' + sufixo);
            // Each document is made from the template, not from the previous document, whose
            // placeholders are already replaced.
            modelo.GravaSubstituindo(documento, trocas);
            DocOpenOffice << documento;
            abrirDocumentoOpenOffice(documento, n, Sender);
        }
    }
}

void TF_ImprimeDocumento::abrirDocumentoOpenOffice(const QString& arquivo, int, QObject* Sender) {
    // A print loads its documents hidden: they are only shown for the other buttons.
    if (Sender == B_Imprime) return;
    // The exception is caught in prepararDocumentoOpenOffice and ends the filling, so the
    // remaining records get no document.
    if (!velmo::AbreArquivo(arquivo)) throw rtl::Exception(QStringLiteral("Não foi possível abrir \"%1\".").arg(arquivo));
}

void TF_ImprimeDocumento::visualizarDocumentoTexto(long long ID, QObject* Sender) {
    const QString editor = detectarEditorTexto();
    if (editor == QLatin1String("NENHUM")) {
        semEditorDeTexto();
        return;
    }
    // The completion follows a preparation that worked, never a failed one.
    if (prepararDocumentoOpenOffice(ID, Sender))
        MessageBox(QStringLiteral("Processo Concluído!"), kAvisoSaidaModelo, MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::imprimirDocumentoTexto(long long ID, QObject* Sender) {
    const QString editor = detectarEditorTexto();
    if (editor == QLatin1String("NENHUM")) {
        semEditorDeTexto();
        return;
    }
    imprimirOpenOffice(ID, Sender);
    // Must come after the printing, which walks the list this empties.
    fecharEditorTexto();
}

// Documents are filled before the printer is asked for, so cancelling the dialog prints nothing
// but leaves the files in the temporary folder.
void TF_ImprimeDocumento::imprimirOpenOffice(long long ID, QObject* Sender) {
    if (!prepararDocumentoOpenOffice(ID, Sender) || DocOpenOffice.isEmpty()) return;
    if (!PrintDialog1.Execute()) return;
    const QString impressora = PrintDialog1.Printer().printerName();
    // A printer reporting no copy count still gets one copy.
    const int copias = PrintDialog1.Printer().copyCount() > 0 ? PrintDialog1.Printer().copyCount() : 1;
    // Shared by all runs of the process, so the same file printed twice gets two job names and a
    // wait never matches an earlier job.
    static std::atomic<int> sequencia{0};
    QStringList falhas;
    for (const QString& documento : DocOpenOffice) {
        try {
            const QString pdf = platform::os::ConverteParaPdf(documento);
            // The process id separates two running copies of the program. The file name goes in
            // last, so a "%" in it is not taken for a placeholder.
            const QString trabalho = QStringLiteral("velmo-%1-%2-%3")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(++sequencia)
                                         .arg(QFileInfo(documento).fileName());
            // A refused print becomes an exception so that it lands in the same failure list as a
            // failed conversion.
            if (!velmo::ImprimeArquivo(pdf, impressora, copias, trabalho))
                throw rtl::Exception(QStringLiteral("Não foi possível imprimir \"%1\".").arg(pdf));
            // Holds back the next document until this job has left the queue or the wait has run
            // out, which helps keep the pages in order.
            aguardarFilaImpressao(impressora, trabalho);
        } catch (const std::exception& e) {
            // The document is skipped; the others still print, and the clerk is told which.
            falhas << QFileInfo(documento).fileName() + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    if (!falhas.isEmpty()) {
        MessageBox(QStringLiteral("Não foi possível imprimir os documentos:") + u'\n' + falhas.join(u'\n'), kAdvertenciaSaidaModelo, MB_ICONWARNING);
        return;
    }
    MessageBox(QStringLiteral("Processo Concluído!"), kAvisoSaidaModelo, MB_ICONINFORMATION);
}

int TF_ImprimeDocumento::contarTrabalhosImpressao(const QString& impressora, const QString& trabalho) {
    return platform::print::TrabalhosPendentes(impressora, trabalho);
}

// Running out of time is not a failure: it is logged, the document stays out of the failure list
// and printing goes on.
void TF_ImprimeDocumento::aguardarFilaImpressao(const QString& impressora, const QString& trabalho) {
    // Only this run's own job is waited for, and never longer than the bound.
    const QDateTime inicio = rtl::Now();
    // Gives the queue time to take the job in; a count of zero taken at once would look like a
    // finished job.
    rtl::Sleep(500);
    while (contarTrabalhosImpressao(impressora, trabalho) >= 1) {
        if (inicio.msecsTo(rtl::Now()) >= kEsperaFilaMs) {
            qWarning().noquote() << "Impressão de Documentos: o trabalho" << trabalho << "continua na fila de" << impressora
                                 << "após 60 s; a impressão segue.";
            return;
        }
        rtl::Sleep(500);
    }
}

void TF_ImprimeDocumento::fecharEditorTexto() {
    // The documents shown are the user's, in the desktop's editor; the run lets go of them.
    DocOpenOffice.clear();
    OpenDesktop = false;
    OpenOffice.clear();
}

// ---- band-report templates --------------------------------------------------------------------

void TF_ImprimeDocumento::criarRelatorio() {
    // Destroys the previous report, so a pointer obtained from RelatorioAtual does not outlive the
    // next run.
    CurrentReport = std::make_unique<platform::print::Relatorio>(this);
}

// Builds the report for both preview and print. Unlike the text documents, nothing is caught here:
// errors reach the caller.
void TF_ImprimeDocumento::prepararRelatorio(long long ID) {
    liberarConsultas(ID);
    criarRelatorio();
    criarConsultas(QStringLiteral("R"), ID);
    CurrentReport->Titulo = Q_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // The stored definition is read as UTF-8 text. It must be loaded before the loop below, which
    // looks for its sub-reports by name.
    CurrentReport->CarregarDefinicao(QString::fromUtf8(Q_Reports->FieldByName(QStringLiteral("MODELO")).AsBytes()));
    atribuirParametros(QStringLiteral("R"), ID);
    abrirConsultas();
    // The first pipeline is the report's own data; a sub-report named as another prints it.
    CurrentReport->DataSet = pipelines_.empty() ? nullptr : pipelines_.front().dados;
    // Starts at 1 because the first pipeline is already the main data. One with no sub-report of
    // its name is left unattached.
    for (size_t i = 1; i < pipelines_.size(); ++i)
        if (auto* sub = CurrentReport->subRelatorio(pipelines_[i].nome)) sub->DataSet = pipelines_[i].dados;
}

void TF_ImprimeDocumento::visualizarRelatorio(long long ID) {
    prepararRelatorio(ID);
    CurrentReport->Dispositivo = QStringLiteral("Screen");
    Preview(B_Visualiza, *CurrentReport);
}

void TF_ImprimeDocumento::imprimirRelatorio(long long ID) {
    prepararRelatorio(ID);
    CurrentReport->Dispositivo = QStringLiteral("Printer");
    // The report asks for the printer itself; PrintDialog1 serves only the text documents here.
    CurrentReport->MostrarDialogoImpressao = true;
    CurrentReport->Print();
}

}  // namespace edoc
