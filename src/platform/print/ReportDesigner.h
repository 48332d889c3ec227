#pragma once
// The report designer: a text editor of a band report's layout (the text of
// Relatorio::Definicao) beside a preview of it over the report's data pipelines, with saving to a
// file. The pipelines are named datasets: the first is the report's own data; a sub-report named
// as another pipeline prints that pipeline. Each query pipeline's parameters get an edit, bound
// before every preview. Saving to the template storage and the question on closing belong to the
// owner (OnSalvar, OnCloseQuery).
#include <QString>

#include <functional>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace platform::print {

class Relatorio;
class VisualizadorRelatorio;

struct PipelineRelatorio {
    QString nome;
    platform::db::DataSet* dados = nullptr;
};

class DesignerRelatorio : public platform::ui::Form {
    Q_OBJECT
public:
    DesignerRelatorio(platform::ui::Form* owner, Relatorio& relatorio, std::vector<PipelineRelatorio> pipelines);

    platform::ui::ToolBar* ToolBar1;
    platform::ui::SpeedButton *B_Gravar, *B_Visualizar, *B_SalvarArquivo, *B_Fechar;
    platform::ui::Memo* Editor;
    VisualizadorRelatorio* Visualizador;
    bool SalvarEmArquivo = true;
    // Saves the report (already holding the editor's text) where its owner keeps it.
    std::function<void()> OnSalvar;

    Relatorio& relatorio() { return relatorio_; }
    const std::vector<PipelineRelatorio>& Pipelines() const { return pipelines_; }
    // The edit of a pipeline's parameter, or null.
    platform::ui::Edit* Parametro(const QString& pipeline, const QString& nome) const;

    // Whether the text changed since it was loaded or last saved.
    bool Modificado() const;
    void SetModificado(bool m);
    // Puts the editor's text into the report; a text that is no layout raises ErroImpressao.
    void AplicaTexto();
    // The editor's layout over the pipelines, in the preview.
    void Visualizar();
    // Applies the text and saves it through OnSalvar.
    void Gravar();
    void SalvarArquivo();

private:
    Relatorio& relatorio_;
    std::vector<PipelineRelatorio> pipelines_;
    struct CampoParametro {
        QString pipeline, nome;
        platform::ui::Edit* edit;
    };
    std::vector<CampoParametro> parametros_;
    bool modificado_ = false;
};

}  // namespace platform::print
