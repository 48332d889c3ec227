#pragma once
// The control-state helpers of U_VELMO: switching groups of controls between the
// editable and the read-only look, focusing a control on its tab sheet, laying out a tool bar
// by tags. The kinds of the component library map to our classes:
//   TEdit Edit, TDBEdit DBEdit, TCustomEdit CustomEdit, TMemo Memo, TDBMemo DBMemo,
//   TcxDBMemo CxDBMemo, TcxDateEdit DateEdit, TcxDBDateEdit DBDateEdit, TDBDateEdit DBDateEditOld,
//   TDBLookupComboBox DBLookupComboBox, TDBComboBox DBComboBox, TcxDBCalcEdit DBCalcEdit,
//   TcxDBCurrencyEdit DBCurrencyEdit, TcxDBSpinEdit DBSpinEdit, TButton Button,
//   TSpeedButton SpeedButton, TCustomRadioGroup RadioGroup, TcxRadioGroup CxRadioGroup,
//   TcxDBRadioGroup DBRadioGroup, TCheckBox CheckBox, TDBCheckBox DBCheckBox,
//   TcxDBCheckBox CxDBCheckBox, TcxGrid Grid.
#include <QWidget>

namespace platform::ui { class ToolBar; }

namespace velmo {

void HabilitaControles(QWidget* container, bool habilita);
void HabilitaControlesMarcados(QWidget* container, bool habilita, int marca);
void HabilitaCamposContainer(QWidget* container, int modo);
void HabilitaCampo(QWidget* controle, int editavel);
inline void HabilitaControle(QWidget* controle, int editavel) { HabilitaCampo(controle, editavel); }
void FocaControle(QWidget* controle);
void OrdenaBotoesToolBar(platform::ui::ToolBar* barra);

}  // namespace velmo
