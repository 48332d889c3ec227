/*
 * Builds the layout editor window and carries the text from the editor through the report to the
 * preview. The constructor lays out the controls, one edit per query parameter, and wires the
 * buttons to the methods. Preview, save and export each call AplicaTexto first, so a text that the
 * report refuses ends the action before any data or storage is touched. The report is held by
 * reference and the datasets by plain pointers, so both must stay alive while the window is in
 * use.
 */
#include "platform/print/ReportDesigner.h"

#include <QFile>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "platform/print/DotMatrixPrinter.h"
#include "platform/print/Report.h"
#include "platform/print/ReportViewer.h"
#include "platform/ui/Dialogs.h"

namespace platform::print {

using namespace platform::ui;

DesignerRelatorio::DesignerRelatorio(Form* owner, Relatorio& relatorio, std::vector<PipelineRelatorio> pipelines)
    : Form(owner), relatorio_(relatorio), pipelines_(std::move(pipelines)) {
    setObjectName(QStringLiteral("RB_Designer"));
    resize(1000, 640);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new ToolBar(this, QStringLiteral("ToolBar1"));
    ToolBar1->ButtonWidth = 110;
    B_Gravar = ToolBar1->AddButton(QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"), QStringLiteral("Grava o layout"));
    B_Visualizar = ToolBar1->AddButton(QStringLiteral("B_Visualizar"), QStringLiteral("&Visualizar"),
                                       QStringLiteral("Mostra o layout com os dados"));
    B_SalvarArquivo = ToolBar1->AddButton(QStringLiteral("B_SalvarArquivo"), QStringLiteral("Salvar &Arquivo"),
                                          QStringLiteral("Salva o layout em um arquivo"));
    B_Fechar = ToolBar1->AddButton(QStringLiteral("B_Fechar"), QStringLiteral("&Fechar"), QStringLiteral("Fecha o editor"));
    v->addWidget(ToolBar1);

    // One edit per parameter of each query pipeline.
    auto* linha = new QHBoxLayout;
    for (const PipelineRelatorio& p : pipelines_) {
        // A dataset that is no query casts to null and gets no edits; Visualizar still opens it
        // and hands it to the report.
        auto* q = qobject_cast<platform::db::Query*>(p.dados);
        if (!q) continue;
        for (int i = 0; i < q->ParamsList().count(); ++i) {
            const QString nome = q->ParamsList()[i].name();
            linha->addWidget(new Label(this, QString(), nome));
            auto* e = new Edit(this, p.nome + u'_' + nome);
            e->setText(q->ParamsList()[i].value().toString());
            linha->addWidget(e);
            parametros_.push_back({p.nome, nome, e});
        }
    }
    linha->addStretch(1);
    v->addLayout(linha);

    auto* divisao = new QSplitter(this);
    Editor = new Memo(divisao, QStringLiteral("Editor"));
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    Editor->SetText(relatorio_.Definicao());
    Visualizador = new VisualizadorRelatorio(divisao);
    divisao->addWidget(Editor);
    divisao->addWidget(Visualizador);
    v->addWidget(divisao, 1);
    // The text was set before textChanged is connected, so loading the layout does not count as a
    // change by the user.
    SetModificado(false);
    connect(Editor, &QPlainTextEdit::textChanged, this, [this] { modificado_ = true; });

    B_Gravar->OnClick = [this](QObject*) { Gravar(); };
    B_Visualizar->OnClick = [this](QObject*) { Visualizar(); };
    B_SalvarArquivo->OnClick = [this](QObject*) { SalvarArquivo(); };
    B_Fechar->OnClick = [this](QObject*) { Close(); };
}

Edit* DesignerRelatorio::Parametro(const QString& pipeline, const QString& nome) const {
    // Pipeline names must match exactly, parameter names in any letter case; the first match is
    // returned.
    for (const auto& c : parametros_)
        if (c.pipeline == pipeline && c.nome.compare(nome, Qt::CaseInsensitive) == 0) return c.edit;
    return nullptr;
}

bool DesignerRelatorio::Modificado() const { return modificado_; }
void DesignerRelatorio::SetModificado(bool m) { modificado_ = m; }

void DesignerRelatorio::AplicaTexto() { relatorio_.CarregarDefinicao(Editor->Text()); }

void DesignerRelatorio::Visualizar() {
    AplicaTexto();
    // A query is closed before its parameter is set, and the next loop opens whatever is closed,
    // so the new values take effect. A dataset already open and without parameters is left open as
    // it stands.
    for (const auto& c : parametros_)
        for (const PipelineRelatorio& p : pipelines_)
            if (auto* q = qobject_cast<platform::db::Query*>(p.dados); q && p.nome == c.pipeline) {
                q->Close();
                // A blank edit binds a null value, not an empty string.
                q->ParamByName(c.nome).setValue(c.edit->Text().trimmed().isEmpty() ? QVariant() : QVariant(c.edit->Text().trimmed()));
            }
    for (const PipelineRelatorio& p : pipelines_)
        if (p.dados && !p.dados->Active()) p.dados->Open();
    relatorio_.DataSet = pipelines_.empty() ? nullptr : pipelines_.front().dados;
    // Index 0 already feeds the report itself, so sub-reports start at 1; a pipeline without a
    // sub-report of its name is passed over.
    for (size_t i = 1; i < pipelines_.size(); ++i)
        if (SubRelatorio* s = relatorio_.subRelatorio(pipelines_[i].nome)) s->DataSet = pipelines_[i].dados;
    Visualizador->SetRelatorio(&relatorio_);
    Visualizador->Gerar();
}

void DesignerRelatorio::Gravar() {
    AplicaTexto();
    // If OnSalvar raises, the flag below is not reached and the layout still counts as changed.
    if (OnSalvar) OnSalvar();
    SetModificado(false);
}

// Leaves the changed flag alone: writing a file is an export and does not replace saving through
// OnSalvar.
void DesignerRelatorio::SalvarArquivo() {
    if (!SalvarEmArquivo) return;
    AplicaTexto();
    FileRequest r;
    r.title = QStringLiteral("Salvar layout");
    r.filter = QStringLiteral("Layout (*.json)");
    r.defaultExt = QStringLiteral("json");
    r.fileName = relatorio_.Titulo;
    if (!DialogService::Instance().SaveDialog(r)) return;
    QFile f(r.fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(relatorio_.Definicao().toUtf8()) < 0)
        throw ErroImpressao(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(r.fileName));
}

}  // namespace platform::print
