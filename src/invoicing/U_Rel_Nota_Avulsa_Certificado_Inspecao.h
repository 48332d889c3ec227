#pragma once
// Prints one outgoing note's sanitary inspection certificate or animal/product transit guide on
// the plant's stationery: the screen gathers what the document carries beyond the note, opens
// the note's product summary, sets the page the configured routine expects, opens the job and
// hands itself to that routine (RotinaCertificadoGuia.h says what a routine may rely on and
// must do). The routines call back the screen's checks and its totals blocks.
#include <QTimeEdit>

#include "frame/C_Print_Form.h"
#include "frame/NumEdit.h"
#include "frame/U_Telas.h"
#include "invoicing/RotinaCertificadoGuia.h"
#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"

namespace invoicing {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public velmo::TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(platform::ui::Form* owner = nullptr);

    enum TipoDocumento { GuiaTransito, CertificadoSanitario };

    platform::ui::RadioGroup* rgTipoDocumento;
    platform::ui::Edit *edSerie, *edGrau1, *edGrau2, *edNumeroLacre, *edtEstabelecimentoOrigem, *edMeioTransporte, *edPlaca, *EdtSif;
    velmo::TNumEdit* edVias;
    QTimeEdit* AdrockDateTimeEdit3;
    platform::ui::Memo* Memo1;
    platform::ui::Label* LblSIF;
    platform::db::Query *Q_Relatorio, *Q_RelatorioVintrel, *Q_Verifica_Imprime_Dados, *Q_Parametro_Impressao;
    platform::print::DotMatrixPrinter* RDprint1;

    // What the print routines read and write; kept for the life of the screen.
    double Total_Quantidade = 0, Total_Peso = 0;
    QString Consignatario_Ini, Destino_Ini, Consignatario_Fim, Destino_Fim;
    bool ImprimeDiversos = false, ChecouDiversos = false;
    int layout_comestivel = 0;

    // The note and company to print, given by the opener before the screen is shown.
    void ImprimeCertificado(const velmo::telas::ImprimeCertificado& nota);
    void FormShow(QObject* sender) override;
    void B_VisualizaClick(QObject* sender) override;
    void ExecutaImpressaoCertificado();
    void ExecutaImpressaoGuiaTransito();
    void VerificaDiversos();
    QString RemoveChar(const QString& Line) const;
    int VerificaProdutoComestivelNaoComestivel();

    // The totals blocks, one per stationery, printed by the routines at the end of every page.
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisCertificadoSanitarioErmivo();
    void ImprimeTotaisGuiaTransitoVintrel();
    void ImprimeTotaisGuiaTransitoErmivo();
    void ImprimeTotaisGuiaTransitoNestravo();

private:
    velmo::telas::ImprimeCertificado nota_;
    void imprimeTotais(const char* bloco);
};

extern platform::ui::GlobalForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao> F_Rel_Nota_Avulsa_Certificado_Inspecao;

void RegistraCertificadoInspecao();

}  // namespace invoicing
