#pragma once
// The customers' tax-authority status check of a load: each order's customer (and remittance
// customer) is checked through the registry query, blocked when not enabled, and shown as one
// coloured line. Two generations: billing, and saving a load or sending it to expedition. The
// screen starts no transaction: its writes belong to the caller's.
#include <QString>

#include <functional>
#include <vector>

#include "frame/C_Single_Form.h"

class QProgressBar;
class QTextEdit;

namespace billing {

class TF_SEFAZ;

class TF_ConsultaClienteSefaz : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    enum class Geracao { Faturamento, Expedicao };
    TF_ConsultaClienteSefaz(platform::ui::Form* owner, Geracao geracao);
    ~TF_ConsultaClienteSefaz() override;

    double romaneioConsulta = 0;
    bool bloqueado = false;
    QString sMsg;   // the blocked customers' codes, one per line (carriage return)
    double qtdeNaoConsultado = 0;
    // Set for a load being saved: its orders by key (comma-separated), read before they are
    // linked; the check then leaves its writes in `escritas`, for the save's transaction, so no
    // order row is locked while the clerk reads this window and the questions after it.
    QString pedidosConsulta;
    std::vector<std::function<void()>> escritas;

    platform::ui::Panel* pnlTop;
    platform::ui::Label* lblConsultandoRomaneio;
    QProgressBar* barraProgressoConsulta;
    platform::ui::Panel* pnlCenter;
    QTextEdit* redtResultado;
    TF_SEFAZ* sefaz = nullptr;

    // Shows the check for the load when its orders ask for it; otherwise nothing blocked or
    // unchecked, and nothing shown.
    void gerenciaConsultaClienteSefaz(double romaneio);
    void executaConsultaSefaz();
    // Whether the user, and the user who confirms with his password, may release a load with
    // unchecked customers; a user without the right gets a warning and the action is aborted.
    bool validarPedidosSemConsulta();

    void FormShow(QObject* sender) override;
    void FormActivate(QObject* sender);

private:
    void linha(const QString& texto, const QColor& cor);
    void escreve(std::function<void()> escrita);
    Geracao geracao_;
    bool consultou_ = false;
};

class TF_FaturamentoConsultaClienteSefaz : public TF_ConsultaClienteSefaz {
    Q_OBJECT
public:
    explicit TF_FaturamentoConsultaClienteSefaz(platform::ui::Form* owner = nullptr)
        : TF_ConsultaClienteSefaz(owner, Geracao::Faturamento) {}
};

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_ConsultaClienteSefaz {
    Q_OBJECT
public:
    explicit TF_ExpedicaoNovoConsultaClienteSefaz(platform::ui::Form* owner = nullptr)
        : TF_ConsultaClienteSefaz(owner, Geracao::Expedicao) {}
};

// The callers' contract: runs the check of `romaneio` in that generation and refuses (message,
// then the silent abort) a load with a blocked customer, or with unchecked ones unless the
// clerk releases it and a user with the right confirms. `acao` ends the question: "Faturar" or
// "Expedição". `antesDeRecusar` runs before a refusal is shown (a caller inside its transaction
// rolls it back there).
void ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao geracao, long long romaneio, const QString& acao,
                          const std::function<void()>& antesDeRecusar = {});
// The same contract for a load being saved, before its transaction: the expedition generation
// on the orders `pedidos` (comma-separated keys) of load `romaneio`; returns the check's writes,
// which the save runs in its transaction.
std::vector<std::function<void()>> ConfereClientesSefazPedidos(long long romaneio, const QString& pedidos, const QString& acao);

}  // namespace billing
