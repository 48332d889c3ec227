#pragma once
// What the document-server panel's printing on the form layouts needs of the invoiced-notes
// screens: the confirmation of the first pre-printed form's number and the paper form on the
// current printer. Filled at the library's start-up by the invoicing module.
#include <QObject>
#include <QString>

#include <functional>

namespace platform::ui {
class DataSource;
class Form;
}  // namespace platform::ui

namespace edoc {

struct FormularioImpressaoEDoc {
    // The number dialog with `numero` as the expected one, shown modally and freed: true on OK.
    std::function<bool(platform::ui::Form* dono, double numero)> confirmarNumero;
    // A paper form of that name, width by height centimetres, registered and chosen on the
    // current printer; nothing without a printer.
    std::function<void(const QString& nome, double largura, double altura)> definirFormulario;
};
FormularioImpressaoEDoc& FormularioImpressao();

// A data pipeline that stored templates read by its name: the note's own data ("RBpp_NotaFiscal")
// or a sub-report's of the same name. Owned by the panel, found and removed by name.
class TPipelineNota : public QObject {
    Q_OBJECT
public:
    TPipelineNota(QObject* dono, const QString& nome, platform::ui::DataSource* fonte);
    platform::ui::DataSource* DataSource;
    QString UserName;
    bool Visible = true;
    bool OpenDataSource = true;
};

}  // namespace edoc
