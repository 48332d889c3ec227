#pragma once
// TF_Nota_Faturada_Detalhe_Impressao: the slips of the notes of a billed load. The opener sets
// the company, chooses the note text (the butcher-dealer one for distributed loads), opens the
// notes and the index titles, and enables the base date when there are titles under an index.
// The user ticks notes, chooses the bank and the first slip number and prints on the bank's
// pre-printed forms through the routine named in the bank's row; the bank in CurrencyEdit1
// decides the routine, and with 0 the ticked notes must all be of one bank. With the company's
// laser switch on, the slips print on a page printer instead, title by title.
#include <functional>
#include <memory>

#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"
#include "platform/boleto/Titulo.h"
#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "slips/U_CobreBemX.h"

namespace slips {

class TF_Nota_Faturada_Detalhe_Impressao : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(Form* owner = nullptr);
    double Empresa = 0;
    QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa, RamoAtividade;
    // The design text of Q_Impressao_Boleto; every print starts from it.
    QString sql_impressao_boleto;
    // The bank whose routine prints.
    double banco = 0;
    // IMPRIME_BOLETO_LASER of the company, read when the dialog is shown (0 without a row).
    int ImprimeBoletoLaser = 0;

    // Q_Nota (parameter romaneio) and its butcher-dealer text; Q_Indice (sequencial_romaneio,
    // nota, sequencial_nota_saida: 0 for every note of the load).
    platform::db::Query *Q_Nota, *Q_NotaMarchant, *Q_Indice;
    // Handed, closed and with its parameters set, to the bank's routine.
    platform::db::Query* Q_Impressao_Boleto;
    platform::db::Query* Q_SequenciaBoleto;
    platform::ui::DataSource* DS_Nota;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::CheckBox* CheckBox1;
    platform::ui::Label *Label1, *Label2, *Label3, *Label4, *Label5;
    velmo::TNumEdit *CurrencyEdit1, *boleto_1, *boleto_2;
    platform::ui::SpeedButton* b_banco;
    platform::ui::DateEdit* AdrockDateTimeEdit1;
    platform::ui::SpeedButton *b_imprime, *B_ImpressaoLaser;
    platform::print::DotMatrixPrinter* RDprint;

    // Laser printing: the titles of the ticked notes and their design text; the one slip
    // component of every print; the COM route's account object of the last such title.
    platform::db::Query* Q_Impressao_Boleto_Laser;
    QString sql_boleto_laser;
    platform::boleto::Titulo gbBoleto;
    std::unique_ptr<ContaCorrenteCobreBemX> CobreBemX;
    // The billing screen's range check of (bank, account), set by the opener; it may show the
    // range dialog and never stops the print. None set: no check.
    std::function<void(const QVariant&, const QVariant&)> AcabouFaixaNN;

    void FormShow(QObject* sender) override;
    void Q_NotaAfterOpen(platform::db::DataSet& ds);
    void CheckBox1Click(QObject* sender);
    void CurrencyEdit1Exit(QObject* sender);
    void b_bancoClick(QObject* sender);
    void b_imprimeClick(QObject* sender);
    // Prints the open titles of the ticked notes for the bank chosen, title by title, each with
    // its slip number (committed as it is taken); titles of COM-route accounts through that route.
    void B_ImpressaoLaserClick(QObject* sender);

private:
    void marcaTodas();
};

extern platform::ui::GlobalForm<TF_Nota_Faturada_Detalhe_Impressao> F_Nota_Faturada_Detalhe_Impressao;

}  // namespace slips
