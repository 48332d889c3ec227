#pragma once
// TF_Nota_Faturada_Volumes: the volume count of the invoiced notes, edited in a grid on the
// invoiced-notes list itself and saved through the list's update object.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Grid.h"

namespace invoicing {

class TF_Nota_Faturada_Volumes : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Volumes(Form* owner, platform::ui::DataSource* lista);
    platform::ui::DBGrid* DBGrid1;
    void FormShow(QObject* sender) override;
};

extern platform::ui::GlobalForm<TF_Nota_Faturada_Volumes> F_Nota_Faturada_Volumes;

}  // namespace invoicing
