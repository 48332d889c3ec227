#pragma once
// The texts of the NF-e and NFS-e number voiding: the company's accepted voidings, the entry
// record and its insert, the answer's XML and what the voiding needs of the company.
namespace edoc {

// The company's voidings with a protocol, newest first, each with the messenger that voids them.
inline constexpr char Q_Inutilizacoes_NFe_SQL[] =
    "SELECT i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 250) AS motivo, i.data_criacao, "
    "i.numero_protocolo, i.usuario_criacao, CASE i.indicador_operacao WHEN 0 THEN '0 - Entrada' WHEN 1 THEN '1 - Saída' END "
    "AS operacao, p.mensageiro FROM velmo_mat.inutilizacao_nfe i LEFT JOIN velmo_nfe.parametros p "
    "ON p.codigo_empresa = i.codigo_empresa WHERE i.codigo_empresa = :codigo_empresa AND i.numero_protocolo IS NOT NULL "
    "ORDER BY i.data_criacao DESC, i.id_inutilizacao_nfe DESC";
inline constexpr char Q_Inutilizacoes_NFSe_SQL[] =
    "SELECT i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 250) AS motivo, i.data_criacao, "
    "i.numero_protocolo, i.usuario_criacao, CASE i.indicador_operacao WHEN 0 THEN '0 - Entrada' WHEN 1 THEN '1 - Saída' END "
    "AS operacao, 'M' AS mensageiro FROM velmo_mat.inutilizacao_nfe i JOIN velmo_ven.parametros v "
    "ON v.codigo_empresa = i.codigo_empresa AND v.serie_nfse = i.serie WHERE i.codigo_empresa = :codigo_empresa "
    "AND i.numero_protocolo IS NOT NULL ORDER BY i.data_criacao DESC, i.id_inutilizacao_nfe DESC";

// The entry record, opened empty; the motive as the edit holds it (60 characters).
inline constexpr char Q_inutilizacaoEdoc_SQL[] =
    "SELECT i.id_inutilizacao_nfe, i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 60) AS motivo, "
    "i.codigo_empresa, i.numero_protocolo, i.indicador_operacao, i.data_criacao, i.usuario_criacao "
    "FROM velmo_mat.inutilizacao_nfe i WHERE 1 = 0";
inline constexpr char Upd_inutilizacaoEdoc_Insert_SQL[] =
    "INSERT INTO velmo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao, "
    "usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES (:id_inutilizacao_nfe, :serie, "
    ":numero_inicial, :numero_final, velmo.sysdate(), upper(session_user), :motivo, :codigo_empresa, :numero_protocolo, "
    ":indicador_operacao)";

inline constexpr char Upd_XmlInutilizacao_SQL[] =
    "UPDATE velmo_mat.inutilizacao_nfe SET xml = :xml WHERE id_inutilizacao_nfe = :id_inutilizacao_nfe";

// The database's two-digit year, the document server's account and the company's CNPJ digits.
inline constexpr char Q_ParametrosInutilizacaoEdoc_SQL[] =
    "SELECT to_char(velmo.sysdate(), 'YY') AS ano, p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_senha, "
    "p.mensageiro, velmo.so_numero(e.cgc) AS cnpj FROM velmo_fis.empresa e LEFT JOIN velmo_nfe.parametros p "
    "ON p.codigo_empresa = e.codigo_empresa WHERE e.codigo_empresa = :codigo_empresa";

}  // namespace edoc
