#pragma once
// The recipient's manifestation dialog of the supplier-document tab: the ticked keys (one per
// line, read only), the event chosen from a fixed list, the justification, and the event's date
// and the state's time zone shown. "Envia" closes it with OK; the browser sends afterwards.
#include <QDateTime>

#include "frame/U_FiltroGlobal.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"

namespace purchase {

class TF_Notas_Destinadas_Mde : public velmo::TFilter5 {
    Q_OBJECT
public:
    // The event list's items in their order: the browser maps an index to the event it sends.
    enum Evento { Ciencia = 0, Confirmacao, Desconhecimento, NaoRealizada, Desacordo, CancelamentoDesacordo };

    explicit TF_Notas_Destinadas_Mde(Form* owner = nullptr);

    platform::ui::Memo *Memo1, *Memo2;
    platform::ui::ComboBox* ComboBox1;
    platform::ui::Edit *cxDataEvento, *edFuso;
    QDateTime DataEvento;

    void FormCreate(QObject* sender);
    // An NF-e batch: the CT-e's two events leave the list, the first is chosen, the list free.
    void ApenasEventosNFe();
    // A CT-e batch: the list locked on its one event.
    void TravaEvento(Evento evento);
};

extern platform::ui::GlobalForm<TF_Notas_Destinadas_Mde> F_Notas_Destinadas_Mde;

}  // namespace purchase
