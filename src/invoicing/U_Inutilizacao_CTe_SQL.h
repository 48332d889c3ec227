#pragma once
// The texts of the CT-e number voiding: the entry record and its insert, the companies the user
// may use, the carrier entities that issue CT-e, the company's default emitter, the list of
// accepted voidings and what the request to the document server needs.
namespace invoicing {

// The entry record, opened empty; the motive as the edit holds it (60 characters).
inline constexpr char Q_inutilizacaoCTe_SQL[] =
    "SELECT i.numero_inicial, i.numero_final, substr(i.motivo, 1, 60) AS motivo, i.serie, i.data_criacao, "
    "i.numero_protocolo, i.usuario_criacao, i.id_cte_inutilizacao, i.codigo_empresa, e.razao_social, "
    "i.id_entidade_emit, en.nome, velmo.so_numero(en.cpf_cnpj) AS cnpj "
    "FROM velmo_fis.cte_inutilizacao i LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = i.codigo_empresa "
    "LEFT JOIN velmo_ven.entidade en ON en.id_entidade = i.id_entidade_emit WHERE 1 = 0";
inline constexpr char Upd_inutilizacaoCTe_Insert_SQL[] =
    "INSERT INTO velmo_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao, "
    "usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit) VALUES (:id_cte_inutilizacao, "
    ":serie, :numero_inicial, :numero_final, velmo.sysdate(), upper(session_user), :motivo, :codigo_empresa, "
    ":numero_protocolo, :id_entidade_emit)";

// The companies the user may use, as the combo shows them.
inline constexpr char Q_Empresa_Inutilizacao_SQL[] =
    "SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social AS razao_social "
    "FROM velmo_fis.empresa e WHERE e.codigo_empresa IN (SELECT ep.codigo_empresa FROM velmo.empresas_permitidas ep "
    "WHERE ep.usuario = upper(session_user)) ORDER BY 2";

// The company's own carrier entity (same CNPJ digits) that issues CT-e.
inline constexpr char Q_EmitentePadrao_SQL[] =
    "SELECT en.id_entidade, en.codigo_entidade FROM velmo_fis.empresa e JOIN velmo_ven.entidade en "
    "ON velmo.so_numero(en.cpf_cnpj) = velmo.so_numero(e.cgc) WHERE e.codigo_empresa = :codigo_empresa "
    "AND EXISTS (SELECT 1 FROM velmo_ven.transportadora t WHERE t.id_entidade = en.id_entidade "
    "AND t.gerar_conhecimento_transporte = 1) ORDER BY en.id_entidade LIMIT 1";

// The accepted voidings of an emitter, newest first.
inline constexpr char Q_Inutilizacoes_SQL[] =
    "SELECT i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 250) AS motivo, i.data_criacao, "
    "i.numero_protocolo, i.usuario_criacao FROM velmo_fis.cte_inutilizacao i "
    "WHERE i.id_entidade_emit = :id_entidade_emit AND i.numero_protocolo IS NOT NULL "
    "ORDER BY i.data_criacao DESC, i.id_cte_inutilizacao DESC";

// The carrier entities that issue CT-e, by entity code, for the emitter field and its search.
inline constexpr char EmitenteCTeDescricao_SQL[] =
    "SELECT e.nome AS descricao, 1 AS ativo, e.id_entidade FROM velmo_ven.entidade e WHERE e.codigo_entidade = :codigo "
    "AND EXISTS (SELECT 1 FROM velmo_ven.transportadora t WHERE t.id_entidade = e.id_entidade "
    "AND t.gerar_conhecimento_transporte = 1) ORDER BY e.id_entidade LIMIT 1";
inline constexpr char EmitenteCTePesquisa_SQL[] =
    "SELECT e.codigo_entidade AS \"Emitente\", e.nome AS \"Razão Social\" FROM velmo_ven.entidade e "
    "WHERE EXISTS (SELECT 1 FROM velmo_ven.transportadora t WHERE t.id_entidade = e.id_entidade "
    "AND t.gerar_conhecimento_transporte = 1) ORDER BY e.nome";

// The document server's account of the company and the emitter's CNPJ digits.
inline constexpr char Q_ParametrosInutilizacao_SQL[] =
    "SELECT to_char(velmo.sysdate(), 'YY') AS ano, p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo, "
    "p.edoc_senha, p.mensageiro, velmo.so_numero(en.cpf_cnpj) AS cnpj FROM velmo_nfe.parametros p "
    "JOIN velmo_ven.entidade en ON en.id_entidade = :id_entidade WHERE p.codigo_empresa = :codigo_empresa";

}  // namespace invoicing
