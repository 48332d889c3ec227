#pragma once
// The texts of the expedition file.
namespace edoc {

inline constexpr char RetornarFormatoLayout_SQL[] =
    "SELECT formato FROM velmo_ven.layout_arquivo_exp_rec WHERE id_layout_arquivo_exp_rec = CAST(:ID_LAYOUT AS numeric)";
// The customer's billing addresses.
inline constexpr char Q_emailExpedicao_SQL[] =
    "SELECT email FROM velmo_ven.entidade_email WHERE id_entidade = CAST(:ID_ENTIDADE AS numeric) AND tipo_mail = 'FA' "
    "ORDER BY id_entidade_email";
// The fields a layout may name: listed as available and columns of the data view.
inline constexpr char CamposDisponiveis_SQL[] =
    "SELECT lower(d.campo) AS campo FROM velmo_ven.v_exp_expedicao_campos_disp d "
    "JOIN information_schema.columns c ON c.table_schema = 'velmo_ven' AND c.table_name = 'v_dados_layout_arquivo_exp_rec' "
    " AND c.column_name = lower(d.campo)";
// The layout's fields numbered in order; VALOR null gives them all.
inline constexpr char Q_LocalizaFormatoCampo_SQL[] =
    "SELECT ordemcampos, campo, descricao, formato FROM (SELECT row_number() OVER (ORDER BY c.ordem, c.id_layout_exp_rec_campos) "
    "AS ordemcampos, c.campo, COALESCE(d.descricao, c.campo) AS descricao, c.formato FROM velmo_ven.layout_exp_rec_campos c "
    "LEFT JOIN velmo_ven.exp_expedicao_campo d ON lower(d.campo) = lower(c.campo) "
    "WHERE c.id_layout_arquivo_exp_rec = CAST(:ID_LAYOUT AS numeric)) x "
    "WHERE CAST(:VALOR AS numeric) IS NULL OR ordemcampos = CAST(:VALOR AS numeric) ORDER BY ordemcampos";
// The database's formatting of many values at once, in order: N number, D date-time, T text.
inline constexpr char FormatarLayout_SQL[] =
    "SELECT CASE p->>'f' WHEN 'N' THEN velmo_ven.formatar_numero_layout(p->>'m', CAST(p->>'v' AS numeric)) "
    "WHEN 'D' THEN velmo_ven.formatar_data_layout(p->>'v', p->>'m') ELSE velmo_ven.formatar_texto_layout(p->>'m', p->>'v') END "
    "FROM json_array_elements(CAST(:PEDIDOS AS json)) WITH ORDINALITY AS x(p, n) ORDER BY n";

}  // namespace edoc
