#pragma once
// The plain base screens: generation 1 TF_Global_Form, TF_Single_Form,
// TF_Consult_Form; generation 5 TF_Global_Form5, TF_Single_Form5, TF_Consult_Form5; generation 7
// TCF_Global_Form7. Every descendant calls the inherited handlers first in its own.
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace velmo {

using platform::ui::Form;

class TF_Global_Form : public Form {
    Q_OBJECT
public:
    explicit TF_Global_Form(Form* owner = nullptr, int generation = 1);
    platform::ui::Panel* Panel_ToolBar;
    platform::ui::Panel* Panel_TopToolBar;
    platform::ui::ToolBar* ToolBar1;
    platform::ui::Bevel* Bevel_Panel;
    platform::ui::Panel* Panel_Separator_1 = nullptr;  // generations 5 and 7
    // The area below the tool bar where a screen puts its controls.
    platform::ui::Panel* Panel_Client;

    virtual void B_SairClick(QObject* sender);
    // F3 in a code or number field clicks its search button and runs the field's exit.
    void LigaPesquisaF3(platform::ui::CustomEdit* campo, platform::ui::SpeedButton* botao);
    int Generation() const { return generation_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    int generation_;
};

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(Form* owner = nullptr) : TF_Single_Form(owner, 1) {}
    platform::ui::PopupMenu* PopupMenu3;
    platform::ui::MenuItem* Sair1;
    platform::ui::SpeedButton* B_Sair;

    void B_SairClick(QObject* sender) override;
    virtual void Sair1Click(QObject* sender);
    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormDestroy(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    TF_Single_Form(Form* owner, int generation);
    void contextMenuEvent(QContextMenuEvent*) override;
};

class TF_Consult_Form : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consult_Form(Form* owner = nullptr);
    platform::ui::SpeedButton* b_legenda;
    platform::ui::SpeedButton* b_grafico;
    platform::ui::SpeedButton* b_detalhe;
};

// Generation 5: same handlers; Enter is also left to memos.
class TF_Single_Form5 : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form5(Form* owner = nullptr);
};
using TF_Global_Form5 = TF_Global_Form;  // the generation-5 tool bar is TF_Global_Form(owner, 5)

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(Form* owner = nullptr);
    platform::ui::SpeedButton* B_Localiza;
    platform::ui::SpeedButton* b_detalhe;
    platform::ui::SpeedButton* b_imprime;
    platform::ui::SpeedButton* b_grafico;
    platform::ui::DialogoImpressao PrintDialog1;
    virtual void B_LocalizaClick(QObject* sender);
    // Orders the column's grid by that column, between the query's markers.
    virtual void CliqueTitulo(platform::ui::Grid& grid, int column);
};

class TCF_Global_Form7 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(Form* owner = nullptr);
    virtual void FormKeyPress(QObject* sender, QChar& key);
    // Each named field gets the flags and stops being required.
    void SetFlagField(platform::db::DataSet& DataSet, const QStringList& Field, platform::db::ProviderFlagSet Flags);
    // The named fields (exact spelling) become the key; the others leave the where clause.
    void SetFlagKey(platform::db::DataSet& DataSet, const QStringList& Keys);
};

}  // namespace velmo
