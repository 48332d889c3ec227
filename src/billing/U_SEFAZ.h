#pragma once
// The taxpayer-registry query: asks the state tax authority, through the company's document
// server, for the registration of one CNPJ in one state and reduces the answer to a result code
// and the registration's fields. Answers are kept a day in the database. The same form is a
// small modal screen in which a clerk picks the state and compares the registration's address
// with the address of its postal code.
#include <QString>

#include <functional>

#include "billing/U_SEFAZ_Retorno.h"
#include "platform/ui/Form.h"

class QRadioButton;

namespace platform::ui {
class Button;
class ComboBox;
class Edit;
class Label;
class Panel;
}  // namespace platform::ui

namespace billing {

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// The address of a postal code, as the postal-code lookup gives it.
struct EnderecoCep {
    int resultado = 9;   // 0 found, -1 not found, 9 service unreachable
    QString logradouro, bairro, cidade, uf;
};

class TF_SEFAZ : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_SEFAZ(platform::ui::Form* owner = nullptr);
    ~TF_SEFAZ() override;

    double CodigoEmpresa = 0;
    TTipoDocumentoConsulta TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    QString Documento;
    int Resultado = -1;
    int v_Height = 0;
    TXMLCadastro XMLCadastro;

    // The interactive mode's postal-code lookup; unset, the service counts as unreachable.
    static std::function<EnderecoCep(const QString& cep)> ConsultaCep;

    // One query with the e-document parameters of `codigoEmpresa`: 0 enabled, 1 found but not
    // enabled, -1 no usable registration (MotivoRetorno says why). Shows nothing in a box; the
    // cache row it writes belongs to the caller's transaction.
    int ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf);
    // The interactive mode, shown modally; the result code when it closes.
    int ConsultaNovoCNPJ(double codigoEmpresa, const QString& cnpj);
    void Inicializa(double codigoEmpresa);
    QString NomeDocumento() const;
    static QString GetValueTag(const QString& sTag, const QString& sXML);
    static bool FindString(const QString& sSubString, const QString& sString);

    platform::ui::ComboBox* cmbUF;
    platform::ui::Edit* edDocumento;
    platform::ui::Label* LTipoDocumento;
    platform::ui::Label* LProgresso;
    platform::ui::Panel* Panel1;
    platform::ui::Label* L_nome;
    QRadioButton* R_endereco1;
    QRadioButton* R_endereco2;
    platform::ui::Label* L_cep;
    platform::ui::Button* cxButton1;
    platform::ui::Button* b_confirmar;

    void FormShow(QObject* sender);
    void cxButton1Click(QObject* sender);
    void b_confirmarClick(QObject* sender);

private:
    void progresso(const QString& texto);
    void leRetorno(const QString& cnpj, const QString& uf, TXMLCadastro& lido);
    QString buscaResposta(const QString& cnpj, const QString& uf, TXMLCadastro& lido, bool& nova);
    void mostraCadastro();
};

}  // namespace billing
