#pragma once
// The title data of the current freight bill of the list, confirmed before its notes and titles
// are generated: the payable side (a payable title, or a purchase note for a related company)
// and the receivable side. The company's defaults and the cargo nature's fixed codes fill it; the
// code fields check their registers on leaving; OK copies everything into the list's title
// fields, Cancel copies nothing. The dialog refuses nothing: the list checks what it needs.
#include "frame/U_FiltroGlobal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace freight {

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC_Titulo(Form* owner = nullptr);

    // A code with its search button (F3 in the code presses it) and its description.
    struct CampoCodigo {
        platform::ui::Edit* Codigo = nullptr;
        platform::ui::SpeedButton* Botao = nullptr;
        platform::ui::Label* Descricao = nullptr;
        QString Texto() const { return Codigo->text().trimmed(); }
    };

    platform::ui::Panel *Panel_Pagar, *Panel_Receber;
    platform::ui::GroupBox *GroupBox_Pagar, *GroupBox_Receber;
    CampoCodigo ObjetoCustoPagar, ContaPagar;
    platform::ui::Memo* Memo_ObservacaoPagar;
    platform::ui::Label* Label_VencimentoPagar;
    platform::ui::DateEdit* VencimentoPagar;
    CampoCodigo ObjetoCustoReceber, EspecieCobranca, ContaReceber;
    platform::ui::Label* Label_ContaReceber;  // "Conta Contábil" or "Empenho"
    platform::ui::DateEdit* VencimentoReceber;
    platform::ui::Memo* Memo_ObservacaoReceber;

    // The configuration's PLANO_CONTAS_UNIFICADO, read when the dialog is shown.
    int plano_contas_unificado = 0;

    void FormShow(QObject* sender);
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;
    // Adapts one side's cost object to the account code: "R" the receivable side, else the payable.
    void verifica_conta_contabil(long long codigo_empenho, const QString& tipo);

    // The exit checks; `saindo` when the clerk leaves the field.
    void ObjetoCustoExit(CampoCodigo& campo);
    void EspecieCobrancaExit();
    void ContaExit(CampoCodigo& campo, const QString& tipo, bool saindo = false);
    void VencimentoExit(platform::ui::DateEdit* data, bool saindo = false);
    // The searches.
    void PesquisaObjetoCusto(CampoCodigo& campo, const QString& tipo);
    void PesquisaEspecieCobranca();
    void PesquisaConta(CampoCodigo& campo);

private:
    struct Lado {
        bool fixadoPelaNatureza = false;  // the nature fixes the side's cost object
        int possuiObjetoCusto = 0;        // of the account checked last
        long long contaContabil = 0;
    };
    Lado& lado(const QString& tipo) { return tipo == QLatin1String("R") ? receber_ : pagar_; }
    CampoCodigo& objetoDoLado(const QString& tipo) { return tipo == QLatin1String("R") ? ObjetoCustoReceber : ObjetoCustoPagar; }
    CampoCodigo campo(QWidget* pai, const QString& nome, int y, int largura);
    long long empresa() const;
    long long frete() const;
    Lado pagar_, receber_;
};

extern platform::ui::GlobalForm<TF_Fretes_CTRC_Titulo> F_Fretes_CTRC_Titulo;

}  // namespace freight
