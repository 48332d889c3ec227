#pragma once
// The set-up the register lists and their details repeat: named queries on the catalogue's texts,
// a query whose changes wait for the update object, the list's read-only grid, and the detail's
// lines of caption and data edit.
#include <initializer_list>

#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

class QGridLayout;
class QWidget;

namespace velmo {

// A query of the shared connection, named as the screen's component, on its text.
platform::db::Query* CriaConsulta(QObject* dono, const char* nome, const char* sql);

// The query keeps its changes in memory until applied, written by the three texts of upd.
void LigaAtualizacao(platform::db::Query& q, platform::db::UpdateSql& upd, const char* insercao, const char* alteracao,
                     const char* exclusao);

// The list's read-only grid "DBGrid1" filling the panel.
platform::ui::DBGrid* GradeLista(QWidget* painel, platform::ui::DataSource* ds,
                                 std::initializer_list<platform::ui::GridColumn> colunas);

// One line of a detail: its caption, and the edit of the field, kept in *edit.
struct CampoDetalhe {
    const char* rotulo;
    const char* nome;
    const char* campo;
    platform::ui::DBEdit** edit;
};

// The fields one a line from line primeira of g, captions in column 0; returns the first free line.
int MontaCamposDetalhe(QGridLayout& g, QWidget* pai, platform::ui::DataSource* ds, std::initializer_list<CampoDetalhe> campos,
                       int primeira = 0);

}  // namespace velmo
