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

// The company's text of the expedition e-mail (notification process 7).
inline constexpr char AutoTextoExpedicao_SQL[] =
    "SELECT a.mensagem, a.assunto, pn.remetente_default FROM velmo_ven.parametros pv "
    "JOIN velmo.auto_texto a ON a.id_auto_texto = pv.id_auto_texto_exped_fat_email "
    "JOIN velmo.processo_notificacao pn ON pn.id_processo_notificacao = 7 "
    "WHERE pv.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";
inline constexpr char NumeroPedidoNota_SQL[] =
    "SELECT pe.numero_pedido FROM velmo_mat.nota_saida ns JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido "
    "WHERE ns.id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric) ORDER BY ns.sequencial_nota_saida LIMIT 1";
inline constexpr char QryInserirNotificacoes_SQL[] =
    "INSERT INTO velmo.notificacao (id_notificacao, id_processo_notificacao, data, usuario_criacao, tipo, remetente, destinatario, "
    "assunto, mensagem, enviada, tabela, chave, codigo_empresa) VALUES (CAST(:ID_NOTIFICACAO AS numeric), 7, velmo.sysdate(), "
    "substr(trim(CURRENT_USER), 1, 30), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'VELMO_NFE.NOTA_FISCAL', :CHAVE, "
    "CAST(:CODIGO_EMPRESA AS numeric))";
inline constexpr char QryInserirAnexoNotificacaoExp_SQL[] =
    "INSERT INTO velmo.notificacao_anexo (id_notificacao_anexo, id_notificacao, arquivo, nome_arquivo) "
    "VALUES (nextval('velmo.sq_notificacao_anexo'), CAST(:ID_NOTIFICACAO AS numeric), :ANEXO, :NOME_ARQUIVO)";

}  // namespace edoc
