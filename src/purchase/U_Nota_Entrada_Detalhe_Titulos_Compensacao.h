#pragma once
// The open receivables of a note's business partner that the clerk picks to offset against the
// note's next payable: only the choice is kept here (the session's selection under key 3); the
// offset rows are written with the payable they belong to.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Titulos_Compensacao(platform::ui::Form* owner = nullptr);

    qint64 vSequencialNotaEntrada = 0;
    bool InseriuCompensacao = false;

    platform::db::Query* Q_Titulo_Compensacao;
    platform::db::UpdateSql Upd_Titulo_Compensacao;
    platform::ui::DataSource* DS_Titulo_Compensacao;
    platform::ui::GroupBox* GroupBox1;
    platform::ui::DBGrid* view_Titulo;
    platform::ui::SpeedButton *b_DesmarcarTodos, *b_MarcarTodos, *b_InverterSelecao, *btnAdiciona;

    void FormShow(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void btnAdicionaClick(QObject* sender);
    void b_MarcarTodosClick(QObject*) { MarcaTitulos(1); }
    void b_DesmarcarTodosClick(QObject*) { MarcaTitulos(0); }
    void b_InverterSelecaoClick(QObject*) { InverteSelecao(); }
    // Every shown row's tick becomes `valor`.
    void MarcaTitulos(int valor);
    // Every shown row's tick turns over.
    void InverteSelecao();
    // The shown rows ticked.
    int ContaSelecionados() const;

private:
    template <class F>
    void paraCadaLinha(F&& f);
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> F_Nota_Entrada_Detalhe_Titulos_Compensacao;

}  // namespace purchase
